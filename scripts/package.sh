#!/usr/bin/env bash
# Builds the Debian package of Kestravo from a Release build installed under
# /usr: build-deb/kestravo_VERSION_ARCH.deb, installed with
# `sudo apt install ./build-deb/kestravo_*.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
build="$root/build-deb"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DKESTRAVO_TESTS=OFF -DKESTRAVO_BENCH=OFF > /dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB > /dev/null)
ls "$build"/kestravo_*.deb
