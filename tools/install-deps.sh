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

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
