#!/usr/bin/env bash
# A new user's first line list: Open line list on the ≡ menu, the
# outbreak's CSV file chosen in the file dialog (which lists only the kinds
# read), then Epidemiology › Cohort study › Two-by-two table, From list,
# salad as the exposure and ill as the outcome: the cells hold the counts,
# the pane the rows read, used and left out and the table, and Compute
# gives the report of those counts.
program=$1
source_dir=$2
source "$(dirname "$0")/tmux_session.sh"
e2e_begin
cp "$source_dir/tests/linelist/data/outbreak.csv" "$E2E_HOME/work/"
printf 'not a line list\n' > "$E2E_HOME/work/notes.doc"

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
keys Escape
keys M-Space
wait_for "Open line list..."
keys i
wait_for "Open a line list"
screen_text | grep -qF "outbreak.csv" || fail "the file dialog does not list the CSV file"
screen_text | grep -qF "notes.doc" && fail "the file dialog lists a file it cannot read"
keys "outbreak.csv" Enter
wait_for "300 rows read, 18 columns"
keys Enter
wait_gone "Line list read:"

open_cohort_table
wait_for "From list"
keys M-f
wait_for "From the line list outbreak.csv"
screen_text | grep -qF "Exposure" || fail "no list of the exposure"
# The exposure's list starts at salad; the outcome's fourth column is ill.
keys Tab Down Down Down Tab Enter
wait_for "Exp+│ 61     │ 89     │"
wait_for "Exp-│ 19     │ 122    │"
wait_for "Line list outbreak.csv: 300 rows read, 291 used, 9 l"
wait_for " yes          61      89     150"
wait_for " Total        80     211     291"

keys M-c
wait_for_at_end "Relative risk                    3.02     1.90, 4.78"
wait_for "Cohort study, two-by-two table"

keys Escape
wait_for "Discard it?"
keys Enter
wait_gone "Ill+     Ill-"
keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
