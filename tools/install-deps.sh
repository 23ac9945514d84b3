#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; apt-get runs only when one is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  nlohmann-json3-dev zlib1g-dev libpugixml-dev libssl-dev libcurl4-openssl-dev libasio-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  libtweeny-dev libimgui-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  espeak-ng sox xvfb xauth librsvg2-bin
)

missing() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

[ -z "$(missing)" ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Both README commands may start at once: the second waits for the first here, then finds nothing missing. Any
# other package manager run holds apt's own locks, which apt-get waits for (up to 20 minutes) instead of failing.
exec 9>"${TMPDIR:-/tmp}/bingo-install-deps.lock"
flock 9
mapfile -t todo < <(missing)
((${#todo[@]})) || exit 0
echo "Installing: ${todo[*]}"
wait_lock=(-o DPkg::Lock::Timeout=1200)
$sudo apt-get "${wait_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${todo[@]}"
