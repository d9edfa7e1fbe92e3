#!/usr/bin/env bash
# Installs what is missing, builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (unit, screen and the
# end-to-end terminal tests in tmux).
#
# It prints one line per stage and a summary; a build error or a failing
# test is printed in full. Everything the build and the tests wrote goes to
# build-asan/test.log, named at the end. The exit status is not 0 when
# anything failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh" --tests
build="$root/build-asan"
mkdir -p "$build"
log="$build/test.log"
stage_log="$build/test-stage.log"
: >"$log"
trap 'rm -f "$stage_log"' EXIT

# A progress line rewritten in place on a terminal, left out otherwise.
progress() { [[ -t 1 ]] && printf '\r\033[K%s' "$1"; return 0; }
done_line() { [[ -t 1 ]] && printf '\r\033[K'; printf '%s\n' "$1"; }
seconds_since() { echo $(( $(date +%s) - $1 )); }

# stage NAME COMMAND...: runs COMMAND with its output in the stage log and
# the whole log; its ninja or ctest progress lines become the progress line.
stage() {
  local name=$1 started status=0 line
  shift
  started=$(date +%s)
  progress "$name..."
  : >"$stage_log"
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$stage_log"
    if [[ $line =~ ^\[([0-9]+/[0-9]+)\]\  ]]; then progress "$name [${BASH_REMATCH[1]}]"
    elif [[ $line =~ ^\ *([0-9]+/[0-9]+)\ Test\ +# ]]; then progress "$name ${BASH_REMATCH[1]}"
    fi
  done < <(code=0; "$@" 2>&1 || code=$?; echo "exit status $code" >>"$stage_log")
  cat "$stage_log" >>"$log"
  status=$(sed -n 's/^exit status //p' "$stage_log" | tail -n 1)
  done_line "$name: $( ((status == 0)) && echo done || echo FAILED) ($(seconds_since "$started") s)"
  return "$status"
}

# What a failed build printed, without ninja's progress lines.
show_build_errors() { grep -v -E '^\[[0-9]+/[0-9]+\] |^exit status ' "$stage_log" || true; }

# Each failed test's own output (ctest --output-on-failure prints it after
# the test's result line, up to the next progress line), then ctest's list.
show_test_failures() {
  awk '
    /^ *[0-9]+\/[0-9]+ Test +#/ { printing = ($0 ~ /\*\*\*|Not Run/) }
    /^ *Start +[0-9]+:/ { printing = 0; next }
    /^[0-9]+% tests passed/ { printing = 0 }
    /^The following tests FAILED:/ { listing = 1 }
    printing || listing { print }
  ' "$stage_log" | grep -v '^exit status '
}

summary() {
  printf '\n%s\nThe whole log: %s\n' "$1" "${log#"$PWD"/}"
}

if ! stage "Configuring" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DKESTRAVO_SANITIZE=ON -DKESTRAVO_TESTS=ON -DKESTRAVO_BENCH=ON; then
  show_build_errors
  summary "Configuring failed."
  exit 1
fi
if ! stage "Building" cmake --build "$build" -j "$(nproc)"; then
  show_build_errors
  summary "The build failed."
  exit 1
fi
# The screen tests read UTF-8 text; C.UTF-8 is always there on Debian.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if stage "Testing" ctest --test-dir "$build" --output-on-failure -j "$(nproc)"; then
  summary "$(grep -E '^[0-9]+% tests passed' "$stage_log" | tail -n 1)."
  exit 0
fi
show_test_failures
summary "$(grep -E '^[0-9]+% tests passed' "$stage_log" | tail -n 1 || echo 'The tests did not run.')."
exit 1
