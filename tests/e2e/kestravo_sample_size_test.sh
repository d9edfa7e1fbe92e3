#!/usr/bin/env bash
# A new user reads a survey proportion and plans a cohort study: Surveys,
# Proportions, Simple random sample, 5 of 50 computed under the progress
# ruler (exact limits 3.3275 to 21.8135%) and its help read with F1; then
# Sample size, Sample size, Cohort study, relative risk 2 at 10% typed and
# computed (219 + 219), the report printed with F5 to a printer port that
# is a file and copied to the notepad.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

settings_with_file_port

e2e_start 80 25 "$program"
open_menu M-s
wait_for "Proportions"
keys Enter
wait_for "Simple random sample"
keys Enter
wait_for "Proportion, Simple random sample"
keys 5 Tab 50 M-c
wait_for_at_end "Mid-P 95% CI                [3.7572, 20.7791]"
in_report "Exact 95% CI                [3.3275, 21.8135]" || fail "no exact limits"
keys F1
wait_for "Proportion from a simple random sample"
wait_for "Clopper-Pearson"
keys Escape
wait_gone "Clopper-Pearson"
keys Escape
wait_for "Discard it?"  # the report was neither printed nor copied
keys Enter  # Yes
wait_gone "Proportion, Simple random sample"

keys M-z
wait_for "Random samples"
keys Enter
wait_for "Two percentages"
keys Down Down Enter
wait_for "Sample size, cohort study"
wait_for "(•)  80%"
keys Tab 2 Tab 10 M-c
wait_for_at_end "Total #                            :       438"
screen_text | grep -qF "Unexposed                          :       219" || fail "no unexposed group"

keys F5
# The printout is confirmed with the file it went to.
confirm_printout
wait_printout
grep -qF $'Relative risk                      :       2.0\r' "$printer" || fail "no input echo: $(cat -A "$printer")"
grep -qF $'Exposed                            :       219\r' "$printer" || fail "no group 1: $(cat -A "$printer")"

# The window (65 x 20) is centred: the Notepad button's label is in
# column 60, row 14.
click 60 14
wait_for "File  Edit  Search"
screen_text | grep -qF "║Total #                            :       438" || fail "the report is not in the notepad"
