#!/usr/bin/env bash
# A new user's stratified case-control analysis: Epidemiology, Case-control
# study, Stratified odds ratio; three strata chosen in the number-of-strata
# dialog, the rows typed and computed, the exact part accepted, the report
# read in the pane, the chart opened and left with Enter, the report
# printed with F5 to a printer port that is a file, and its help read
# with F1.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

settings_with_file_port

e2e_start 80 25 "$program"
open_menu M-e
wait_for "Case-control study"
keys Down Enter
wait_for "Stratified odds ratio"
keys Up Enter
wait_for "Number of strata"
keys Down Enter
wait_for "Stratum Ill+    Ill-    Ill+    Ill-"
screen_text | grep -qF "# 3" || fail "no third stratum row"

for count in 10 90 5 95 20 80 10 90 0 5 3 10; do keys "$count" Tab; done
keys Enter
wait_for "Exact computation (may take a while) ?"
keys Enter
# The report opens at its first line: read at its end.
wait_for_at_end "Probability                              0.268620"
keys F5
# The printout is confirmed with the file it went to.
confirm_printout
wait_printout
for line in " # 3       0       5       3      10   0.00        undef." \
            "Mantel-Haenszel Odds ratio         1.94        1.03, 3.64" \
            "Conditional MLE of odds ratio" \
            "Breslow-Day-Tarone homogeneity X²"; do
  grep -qF "$line" "$printer" || fail "the printout lacks \"$line\": $(cat "$printer")"
done
printout_in_crlf

click_on "Graph"
wait_for "Press Enter to return"
wait_for "Mantel-Haenszel Odds ratio"
screen_text | grep -qF "#3" || fail "no third stratum on the chart"
keys Enter
wait_for "Stratum Ill+    Ill-    Ill+    Ill-"

keys F1
wait_for "Stratified odds ratio"
wait_for "Breslow-Day test of equal odds ratios"
