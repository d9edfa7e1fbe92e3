#!/usr/bin/env bash
# A new user at 80 x 25 copies a cohort report into the notepad; with the
# notepad in front, Alt-E opens Epidemiology (not the notepad's Edit menu)
# and Enter there opens an analysis, not Undo. The notepad's Undo taken by
# mistake removes the report, and Redo (Ctrl-R) brings it back whole.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
open_cohort_table
for count in 10 90 5 95; do keys "$count" Tab; done
keys Enter
wait_for "Attack rates"
keys M-t
wait_for " Untitled "
wait_for "(Altman 1998)"

keys M-e
wait_for "│ Cohort study        ► │"
screen_text | grep -qF "Ctrl-Z" && fail "Alt-E opened the notepad's Edit menu"
keys Escape
wait_gone "│ Cohort study        ► │"

# The notepad's Edit menu is on Alt-D; its first item, Undo, removes the
# report just copied.
keys M-d
wait_for "Ctrl-R"
keys Enter
wait_gone "(Altman 1998)"
keys C-r
wait_for "(Altman 1998)"
keys C-Home
wait_for "kestravo run cohort 10 90 5 95 --conf 95"  # the copy's header, at its top

# Quitting asks about the notepad (No: do not save) and ends.
keys F10
wait_for "Save"
keys n
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
echo "ok"
