#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers, every library with the fuzzer's coverage counters) in
# build-fuzz/ and runs them, a few at a time.
#   scripts/fuzz.sh [SECONDS [JOBS [TARGET...]]]
# SECONDS per target (default 180), JOBS targets at once (default 3), every
# target when none is named; KESTRAVO_FUZZ_RUNS=N stops a target after N
# executions if that comes first (scripts/fuzz.sh 3600 8 with
# KESTRAVO_FUZZ_RUNS=10000000: ten million runs or an hour each). Each keeps its corpus in build-fuzz/corpus/NAME;
# an input that fails is saved in build-fuzz/artifacts/NAME/ and its log in
# build-fuzz/logs/NAME.txt. Replay one with build-fuzz/bin/NAME FILE.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${1:-180}
jobs=${2:-3}
shift $(( $# < 2 ? $# : 2 ))

"$root/scripts/setup-debian.sh" --fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKESTRAVO_FUZZ=ON -DKESTRAVO_SANITIZE=ON -DKESTRAVO_TESTS=OFF -DKESTRAVO_BENCH=OFF > /dev/null
cmake --build "$build" -j 4

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*_fuzz.cpp; do
    name=$(basename "$f" .cpp)
    [ -x "$build/bin/$name" ] && targets+=("$name")
  done
fi

run() {
  local name=$1 seeds=()
  mkdir -p "$build/corpus/$name" "$build/artifacts/$name" "$build/logs"
  # The shipped language and help files are good first inputs for their readers.
  case $name in
    language_strings_fuzz) seeds=("$build/seeds/RES") ;;
    help_topics_fuzz) seeds=("$build/seeds/HLP") ;;
  esac
  for s in "${seeds[@]}"; do
    mkdir -p "$s"
    cp "$root"/lang/*."${s##*/}" "$s"/ 2>/dev/null || true
  done
  # Hand-written first inputs, where a target has them.
  [ -d "$root/fuzz/seeds/$name" ] && seeds+=("$root/fuzz/seeds/$name")
  if "$build/bin/$name" -max_total_time="$seconds" -runs="${KESTRAVO_FUZZ_RUNS:--1}" -timeout=10 -rss_limit_mb=1024 -max_len=4096 \
       -artifact_prefix="$build/artifacts/$name/" "$build/corpus/$name" "${seeds[@]}" \
       > "$build/logs/$name.txt" 2>&1; then
    echo "$name: ok ($(grep -ao 'Done [0-9]* runs' "$build/logs/$name.txt" | tail -1 || true))"
  else
    echo "$name: FAILED, see $build/logs/$name.txt"
  fi
}

for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run "$name" &
done
wait
