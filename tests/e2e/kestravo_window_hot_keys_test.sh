#!/usr/bin/env bash
# The menu bar takes Alt and a letter before the window in front. Inside the
# cohort window Alt-C presses Compute rather than opening a menu, Alt-T
# sends the report to the notepad and Alt-L closes the window.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
open_cohort_table

keys 10 Tab 90 Tab 5 Tab 95
keys M-c
# The report opens at its first line: read at its end.
wait_for_at_end "Boschloo (Fisher's p)            p:0.229247"
screen_text | grep -qF "Proportions" && fail "Alt-C opened the Comparisons menu"

keys M-t
wait_for "File  Edit  Search"

# Back to the cohort window (the notepad stays open behind it) and closed:
# the report went to the notepad, so nothing is asked.
keys F6
wait_for "Ill+     Ill-"
keys M-l
wait_gone "Ill+     Ill-"
