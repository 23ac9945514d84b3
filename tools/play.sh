#!/usr/bin/env bash
# Builds the game and runs it: in a window when there is a display, headless otherwise. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBINGO_TESTS=OFF -DBINGO_BENCH=OFF >/dev/null
cmake --build build/release --target bingo
exec build/release/bingo "$@"
