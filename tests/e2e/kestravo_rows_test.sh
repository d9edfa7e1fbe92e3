#!/usr/bin/env bash
# A multi-row analysis from the menu and from the command line: the
# stratified cohort analysis asks its number of strata first (cancel opens
# nothing), lays out that many rows, computes what `kestravo run` computes
# with one argument per stratum, and what `kestravo run --input` computes
# from a file with one analysis per line.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
keys Escape
open_cohort_strata
keys Escape
wait_gone "Number of strata"
screen_text | grep -qF "Stratum Ill+" && fail "a cancelled count opened the window"

open_cohort_strata
keys Down Enter  # three strata
wait_for "Stratum Ill+"
screen_text | grep -qF "# 3" || fail "no third stratum"
screen_text | grep -qF "# 4" && fail "a fourth stratum"
for count in 10 90 5 95 20 80 10 90 5 50 5 50; do keys "$count" Tab; done
keys Enter
wait_for_at_end "Mantel-Haenszel Relative risk         1.75    1.05, 2.92"
keys Escape
wait_for "Discard it?"  # the report was neither printed nor copied
keys Enter  # Yes
wait_gone "Stratum Ill+"
keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"

# The same strata on the command line, and two analyses through --input.
run_line=$("$program" run cohort-strata 10,90,5,95 20,80,10,90 5,50,5,50 | grep "Mantel-Haenszel Relative risk") ||
  fail "kestravo run cohort-strata wrote no summary ratio"
[[ "$run_line" == "Mantel-Haenszel Relative risk         1.75    1.05, 2.92" ]] || fail "run gave: $run_line"
printf 'a,b,c,d\n10,90,5,95,20,80,10,90,5,50,5,50\n10,90,5,95,x,80,10,90\n10,90,5,95,20,80,10,90\n' > "$E2E_HOME/strata.csv"
set +e
"$program" run cohort-strata --input "$E2E_HOME/strata.csv" --csv > "$E2E_HOME/out.csv" 2> "$E2E_HOME/err.txt"
code=$?
set -e
[[ "$code" == 2 ]] || fail "--input with a bad line ended with $code"
grep -qF "kestravo: line 3: cohort-strata: row 2: a (exposed ill) must be" "$E2E_HOME/err.txt" || fail "bad line not told: $(cat "$E2E_HOME/err.txt")"
# A header and a row for each line, the refused one with its error.
[[ $(wc -l < "$E2E_HOME/out.csv") == 4 ]] || fail "expected a header and three rows: $(cat "$E2E_HOME/out.csv")"
head -1 "$E2E_HOME/out.csv" | grep -q "^line,a1,b1,c1,d1,a2," || fail "CSV header: $(head -1 "$E2E_HOME/out.csv")"
sed -n 3p "$E2E_HOME/out.csv" | grep -q '^3,10,90,5,95,x,80,10,90,.*,"cohort-strata: row 2: a (exposed ill)' ||
  fail "refused row: $(sed -n 3p "$E2E_HOME/out.csv")"
# Standard input as the input: one JSON object per line.
json_lines=$(printf '10,90,5,95\n4,996,40,960\n' | "$program" run cohort --input - --json | grep -c '^{"line": [12], "analysis": "cohort",') ||
  fail "no JSON lines from standard input"
[[ "$json_lines" == 2 ]] || fail "expected 2 JSON lines, got $json_lines"
