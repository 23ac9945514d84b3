#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test through CTest;
# the networking tests run again under ThreadSanitizer, and each fuzz target runs for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)

# Fuzzers: clang's libFuzzer, a few seconds each, seeded from fuzz/corpus/<target>/.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBINGO_SANITIZE=address,undefined -DBINGO_FUZZ=ON -DBINGO_TESTS=OFF -DBINGO_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
for f in build/fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f"); name=${name#fuzz_}
  corpus=$(mktemp -d)
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
  echo "fuzzing $name"
  "$f" -max_total_time="${FUZZ_SECONDS:-15}" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done

# ThreadSanitizer: the tests labelled "thread" (networking and other multi-threaded code).
# gcc's flow warnings misfire under TSan instrumentation; the ASan build below checks warnings.
cmake -S . -B build/tsan -G Ninja -DBINGO_SANITIZE=thread -DBINGO_WARNINGS_AS_ERRORS=OFF -DBINGO_BENCH=OFF >/dev/null
cmake --build build/tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan -L thread --output-on-failure -j "$jobs" --no-tests=ignore

# Everything, with ASan and UBSan; benchmarks are built, not run.
cmake -S . -B build/asan -G Ninja -DBINGO_SANITIZE=address,undefined -DBINGO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"
