#!/usr/bin/env bash
# A new user draws a survey sample: Sample size, Random samples, 20 values
# from 1 to 1000 with seed 2026, Compute; the sample and its seed land in
# the notepad, the same as the command line draws with that seed. A range
# reversed is refused with its message and nothing is drawn.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

expected=$("$program" run random-sample 20 1 1000 --seed 2026) || fail "the runner refused the sample"
first_line=$(head -1 <<<"$expected")

e2e_start 80 25 "$program"
open_menu M-z
wait_for "Random samples"
keys m
wait_for "Number of values to draw"
wait_for "Repetitions allowed"

# Down moves to the next field, as Tab does.
keys 20 Down 1 Down 1000 Down 2026 Tab
keys M-c
wait_for "Seed of this draw: 2026"
screen=$(screen_text)
grep -qF -- "$first_line" <<<"$screen" || fail "the notepad lacks \"$first_line\""
grep -qF -- "857" <<<"$screen" || fail "the notepad lacks the last value"

# Back to the dialog: a lowest value above the highest is refused.
keys F6
wait_for "Number of values to draw"
keys M-w
keys C-y 5000 Tab
keys M-c
wait_for "Lowest value <= Highest value"
keys Enter
wait_gone "Lowest value <= Highest value"
