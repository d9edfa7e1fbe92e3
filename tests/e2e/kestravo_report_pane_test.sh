#!/usr/bin/env bash
# A new user's report at 80 x 25: the cohort table computed, the report
# shown from its first line; plain letters typed in the pane (r clears and
# l closes when they reach the buttons) lose nothing; Alt-L asks before it
# throws the report away and No keeps it; F4 zooms the window to the
# terminal and paging reads every line of the report, as the runner writes
# it.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
open_cohort_table
for count in 10 90 5 95; do keys "$count" Tab; done
keys Enter
wait_for "Cohort study, two-by-two table"
wait_for "Attack rates"

keys r l o c
sleep 0.5
screen_text | grep -qF "Discard it?" && fail "a letter typed in the pane pressed Clear or Close"
screen_text | grep -qF "Attack rates" || fail "a letter typed in the pane cleared the report"
screen_text | grep -qF "Ill+     Ill-" || fail "a letter typed in the pane closed the window"

keys M-l
wait_for "Discard it?"
keys n
wait_gone "Discard it?"
screen_text | grep -qF "Attack rates" || fail "No on the question still cleared the report"

# Zoomed, the window spans the terminal: its frame's corner in column 1.
keys F4
wait_for "╔═[■]═"
screen_text | sed -n 2p | grep -q "^╔" || fail "F4 did not zoom the window"

# Page down through the pane, gathering what it shows, to the report's end.
seen=$(screen_text)
for _ in $(seq 8); do
  keys PageDown
  sleep 0.3
  seen+=$'\n'$(screen_text)
done
while IFS= read -r line; do
  [[ -z ${line// /} ]] && continue
  grep -qF -- "$line" <<<"$seen" || fail "the zoomed pane never showed \"$line\""
done < <("$program" run cohort 10 90 5 95)

# The report was neither printed nor copied: quitting names its window.
keys F10
wait_for "Quit all the same?"
screen_text | grep -qF "    Cohort study, two-by-two table" || fail "the question does not name the window"
keys Enter
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
echo "ok"
