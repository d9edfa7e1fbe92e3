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
wait_for_at_end "Relative risk                    2.00     0.71, 5.64"
wait_for "Odds ratio                       2.11     0.69, 6.42"
screen_text | grep -qF "Attributable fraction           50.0%    -41.1, 82.3" || fail "no attributable fraction"
in_report "Barnard (pooled Wald)            p:0.244531" || fail "no Barnard test"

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
wait_for_at_end "Vaccine efficacy                90.0%     72.2, 96.4"
keys Escape
wait_for "Discard it?"
keys Enter  # Yes
wait_gone "Vac+│"

keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
