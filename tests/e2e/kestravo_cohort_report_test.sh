#!/usr/bin/env bash
# A new user's whole cohort analysis: the two-by-two table from the menu,
# 10 90 5 95 typed and computed, the report read in the pane, the chart
# opened and left with Enter, the report printed with F5 to a printer port
# that is a file, then copied to the notepad with the Notepad button.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

settings_with_file_port

e2e_start 80 25 "$program"
open_cohort_table

for count in 10 90 5 95; do keys "$count" Tab; done
keys Enter
# The report opens at its first line: read at its end.
wait_for_at_end "Odds ratio                       2.11     0.69, 6.42"
for line in "Relative risk                    2.00     0.71, 5.64" \
            "Risk difference              5.00/100   -2.27, 12.27" \
            "Pop. attributable fract.        33.3%    -27.4, 54.9"; do
  in_report "$line" || fail "the pane lacks \"$line\""
done

# The window (75 x 20) is centred under the menu bar: its right edge is
# column 77 and its bottom row 22, so the buttons' labels are in column 66,
# Graph on row 20 and Notepad on row 14.
click 66 20
wait_for "Press Enter to return"
wait_for "Relative risk:2.00"
screen_text | grep -qF "Ill+/Exp+= 10.00/100" || fail "no attack rate on the chart"
keys Enter
wait_for "Ill+     Ill-"
wait_for "Odds ratio                       2.11     0.69, 6.42"

# F5 prints the report, up to its end, with CR LF line ends.
keys F5
# The printout is confirmed with the file it went to.
confirm_printout
wait_printout
grep -qF $'Cohort study, two-by-two table\r' "$printer" || fail "no title in the printout: $(cat -A "$printer")"
grep -qF $'Odds ratio                       2.11     0.69, 6.42\r' "$printer" ||
  fail "no odds ratio in the printout: $(cat -A "$printer")"
grep -qF $'Exposed        10       90     100\r' "$printer" || fail "no table echo in the printout"
printout_in_crlf

# The notepad opens with the report at its cursor.
click 66 14
wait_for "File  Edit  Search"
# The cursor stands after the copy: its Methods block shows; the copy
# begins with the header and the command line that reproduces it.
wait_for "║    Wald limits of the risk difference (Altman 1998)"
keys C-Home
wait_for "║kestravo run cohort 10 90 5 95 --conf 95"
notepad=$(screen_text)
grep -qF "║Cohort study, two-by-two table" <<<"$notepad" || fail "the report is not in the notepad"
