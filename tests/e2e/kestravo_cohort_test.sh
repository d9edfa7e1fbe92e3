#!/usr/bin/env bash
# The cohort two-by-two table from the menu: Epidemiology, Cohort study,
# Two-by-two table; four counts typed, the compute button pressed with
# Enter, the report read in the pane; then the same table read as vaccine
# efficacy from the vaccine-efficacy submenu.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
open_cohort_table
screen_text | grep -qF "Exp+│" || fail "no row head of the exposed"

# Counts into the four cells; the tab after the last one reaches Compute.
for count in 10 90 5 95; do keys "$count" Tab; done
keys Enter
# The report opens at its first line: read at its end.
wait_for_at_end "Risk ratio (Koopman)             2.00     0.74, 5.44"
wait_for "Needed to harm (Altman)         20.00"
screen_text | grep -qF "Risk diff. (Newcombe)        5.00/100   -2.63, 12.96" || fail "no risk difference"

# Close it (Esc): the report was neither printed nor copied, so the window
# asks first. Then the vaccine reading of a protective table.
keys Escape
wait_for "Discard it?"
keys Enter  # Yes
wait_gone "Ill+     Ill-"
keys M-e
wait_for "Vaccine efficacy"
keys Down Down Enter
wait_for "Screening method"
keys Down Enter
wait_for "Vaccine efficacy cohort study"
screen_text | grep -qF "Vac+│" || fail "no row head of the vaccinated"
for count in 4 996 40 960; do keys "$count" Tab; done
keys Enter
wait_for_at_end "Needed to treat (Altman)        27.78   20.51, 43.03"
keys Escape
wait_for "Discard it?"
keys Enter  # Yes
wait_gone "Vac+│"

keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
