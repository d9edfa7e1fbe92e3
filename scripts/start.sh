#!/usr/bin/env bash
# Installs what is missing, builds Kestravo (Release) and starts it.
# Arguments are passed to the program: none opens the full-screen calculator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DKESTRAVO_TESTS=OFF -DKESTRAVO_BENCH=OFF > /dev/null
cmake --build "$root/build"
exec "$root/build/bin/kestravo" "$@"
