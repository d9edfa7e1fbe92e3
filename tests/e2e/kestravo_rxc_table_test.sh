#!/usr/bin/env bash
# The r x c table as a new user finds it: Comparisons, Proportions,
# Chi-square r x c table; 3 rows and 4 columns chosen in the size dialog;
# twelve counts typed, the report computed (the chi-square with its warning
# about small expected values, the residuals, the exact test), then the
# table drawn as 3-D bars and the chart left with Enter.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
open_menu M-m
wait_for "Proportions"
keys Enter
wait_for "Chi-square, r x c table"
keys Down Enter
wait_for "Rows     Columns"

# Three rows (one down), Tab to the columns, four of them (two down).
keys Down Tab Down Down Enter
wait_for "Chi-square test, r x c table"
wait_for "Compute"
cells=$(screen_text | grep -oE "│ 0 +►?" | wc -l || true)
[[ "$cells" == 12 ]] || fail "expected 3 x 4 cells, saw $cells"

for count in 20 10 5 1 15 25 4 3 10 12 3 4; do keys "$count" Tab; done
keys Enter
wait_for_at_end "Exact p (Freeman-Halton)"
in_report "2.28     -2.09      0.75" || fail "no adjusted residuals"
wait_for_at_end "Exact p (Freeman-Halton)"  # the view the chart returns to
screen_text | sed "s/►//g" > "$E2E_HOME/rows"; grep -qE "│ 10 +│ 12 +│ 3 +│ 4 +│" "$E2E_HOME/rows" || fail "the last row is not as typed: $(grep "│ 10" "$E2E_HOME/rows")"

# The chart: the result line over the bars; Enter returns to the window.
keys M-g
wait_for "Chi² 9.64  Degrees of freedom 6  Probability 0.140586"
wait_for "41.7% of the cells have an expected value below 5"
wait_for "Press Enter to return"
keys Enter
wait_for "Exact p (Freeman-Halton)"

keys Escape
wait_for "Discard it?"  # the report was neither printed nor copied
keys Enter  # Yes
wait_gone "Exact p (Freeman-Halton)"
keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
