#!/usr/bin/env bash
# Installs what is missing, builds Kestravo (Release) and starts it.
# Arguments are passed to the program: none opens the full-screen calculator.
# The build is quiet: one line while it runs, the whole log if it fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf 'Building Kestravo in %s ...\r' "$root/build" >&2
if ! { cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
             -DKESTRAVO_TESTS=OFF -DKESTRAVO_BENCH=OFF &&
       cmake --build "$root/build"; } > "$log" 2>&1; then
  printf '\nThe build failed:\n' >&2
  cat "$log" >&2
  exit 1
fi
printf '\033[K' >&2
exec "$root/build/bin/kestravo" "$@"
