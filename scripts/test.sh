#!/usr/bin/env bash
# Installs what is missing, builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (unit, screen and the
# end-to-end terminal tests in tmux).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh" --tests
build="$root/build-asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DKESTRAVO_SANITIZE=ON -DKESTRAVO_TESTS=ON -DKESTRAVO_BENCH=ON > /dev/null
cmake --build "$build" -j "$(nproc)"
# The screen tests read UTF-8 text; C.UTF-8 is always there on Debian.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
