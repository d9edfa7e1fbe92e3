#!/usr/bin/env bash
# A new user's stratified cohort analysis from the menu: Epidemiology,
# Cohort study, Stratified tables; three strata chosen in the number-of-
# strata dialog, the twelve counts typed row by row, the report computed and
# read in the pane, the chart opened and left with Enter, the report printed
# with F5 to a printer port that is a file, the window's help read, and the
# report copied to the notepad.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

settings_with_file_port

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
keys Escape
# The number-of-strata dialog: 2 is chosen; one step down is 3, Enter is OK.
open_cohort_strata
screen_text | grep -qF "(•) 2" || fail "2 strata not chosen first"
keys Down
wait_for "(•) 3"
keys Enter
wait_for "Stratified cohort analysis"
screen_text | grep -qF "# 3" || fail "no third stratum row"
screen_text | grep -qF "# 4" && fail "a fourth stratum row for three strata"

for count in 10 90 5 95 20 80 10 90 5 45 2 48; do keys "$count" Tab; done
keys Enter
wait_for_at_end "Probability                            0.967297"
for line in "Mantel-Haenszel Relative risk         2.06    1.21, 3.51" \
            "Greenland-Robins limits                       1.19, 3.56" \
            "Chi-square (2 d.f.)                    0.066499" \
            "  Mantel-Haenszel summary: Greenland-Robins limits"; do
  in_report "$line" || fail "the pane lacks \"$line\""
done
wait_for_at_end "Probability                            0.967297"  # the view the chart returns to

# The chart, with its labels, then back to the window with Enter.
click_on "Graph"
wait_for "Press Enter to return"
chart=$(screen_text)
for label in "Stratified cohort analysis" "Attack rates" "#3" "Crude relative risk" "Mantel-Haenszel Relative risk"; do
  grep -qF "$label" <<<"$chart" || fail "the chart lacks \"$label\""
done
keys Enter
wait_for "Probability                            0.967297"

# F5 prints the whole report, with CR LF line ends, and says where it went.
keys F5
confirm_printout
wait_printout
for line in "# 3        5      45       2      48    2.50  0.51,12.29" \
            "Mantel-Haenszel Chi-square               7.020795" \
            "Mantel-Haenszel Relative risk         2.06    1.21, 3.51"; do
  grep -qF "$line"$'\r' "$printer" || fail "no \"$line\" in the printout: $(cat -A "$printer")"
done
printout_in_crlf

# F1: the window's own help topic.
keys F1
wait_for "Mantel-Haenszel risk ratio RRmh"
keys Escape
wait_gone "Mantel-Haenszel risk ratio RRmh"

# The Notepad button copies the report into the notepad, after its header:
# the cursor stands after the Methods block (its last line, the Woolf test's);
# the summary is above it.
click_on "Notepad"
wait_for "File  Edit  Search"
wait_for "║    cell (Woolf 1955)"
keys C-Home
wait_for "║kestravo run cohort-strata 10,90,5,95 20,80,10,90 5,45,2,48 --conf"
for _ in 1 2 3 4 5; do
  screen_text | grep -qF "║Mantel-Haenszel Relative risk         2.06    1.21, 3.51" && break
  keys PageDown
  sleep 0.2
done
wait_for "║Mantel-Haenszel Relative risk         2.06    1.21, 3.51"

# Leaving: the notepad's text is not kept.
keys F10
wait_for "Save untitled file?"
keys n
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
