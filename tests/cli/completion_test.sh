#!/usr/bin/env bash
# The bash completion of the runner: commands, analysis names, options and
# their values, read from the program's own `kestravo list`.
# Usage: completion_test.sh PROGRAM SOURCE_DIR
set -euo pipefail
kestravo_binary=$1
source "$2/cli/kestravo.bash-completion"
kestravo() { "$kestravo_binary" "$@"; }
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _kestravo
  echo "${COMPREPLY[*]}"
}
expect() {
  local want=$1
  shift
  local got
  got=$(complete_words kestravo "$@")
  [[ $got == "$want" ]] || { echo "FAIL: kestravo $* -> \"$got\", not \"$want\"" >&2; exit 1; }
}
expect "list run chart epicurve schema help outbreak tabulate --version --help" ""
expect "cohort cohort-strata cohort-vaccine" run coh
expect "cohort cohort-strata cohort-vaccine" schema coh
expect "--json --jobs" run cohort --input - --j
expect "--power" run ss-cohort 1 2 10 --p
expect "60 70 80 90 95 99" run ss-cohort 1 2 10 --power ""
expect "yes no" run case-control-strata 1,2,3,4 --exact ""
expect "eng fra spa" run cohort 1 2 3 4 --lang ""
expect "--lang --conf --out --style --size" chart cohort 1 2 3 4 --
expect "report screen" chart cohort 1 2 3 4 --style ""
expect "--design" outbreak outbreak.csv --outcome ill --d
expect "cohort case-control" outbreak outbreak.csv --design ""
expect "epicurve" chart epi
expect "--interval --incubation" epicurve outbreak.csv --in
expect "--interval --incubation" chart epicurve outbreak.csv --in
expect "auto hour 6h 12h day week" epicurve outbreak.csv --interval ""
expect "dmy mdy ymd" epicurve outbreak.csv --date-format ""
echo "ok"
