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

printer="$E2E_HOME/work/printer.txt"
config_dir="$E2E_HOME/home/.config/kestravo"
mkdir -p "$config_dir"
printf '%s\r\n' \
  "3[VGA/EGA screen mode 3=25 lines, 269=43/50 linesk]" \
  "3[Palette: 1=Monochrome, 2=Black and White, 3=Color]" \
  " 1.9600[Z default value ]" \
  "95%[Range of confidence interval]" \
  "  0.050000[Alpha risk]" \
  "1[Rank of alpha risk in list of choices]" \
  $'\xe2\x88\x9a  [Default language]' \
  "KESTENG.RES[Name of default ressource file]" \
  "$printer[Port string]" \
  "0[Port for printer 0=LPT1, 1=LPT2, 2=LPT3]" \
  "[Initialization string for printer]" >"$config_dir/KESTRAVO.CFG"

# click_on TEXT: a left click on the first character of TEXT on the screen.
click_on() {
  local at
  at=$(screen_text | awk -v t="$1" '{ i = index($0, t); if (i) { print i, NR; exit } }')
  [[ -n "$at" ]] || fail "no \"$1\" to click"
  # index() counts bytes; the screen's box characters are three bytes each.
  local line col row
  row=${at#* }
  line=$(screen_text | sed -n "${row}p")
  col=$(printf '%s' "${line%%"$1"*}" | wc -m)
  keys -l $'\e[<0;'"$((col + 1));${row}M"
  keys -l $'\e[<0;'"$((col + 1));${row}m"
}

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
keys Escape
keys M-e
wait_for "Cohort study"
keys Enter
wait_for "Stratified tables"
keys Down Down Enter

# The number-of-strata dialog: 2 is chosen; one step down is 3, Enter is OK.
wait_for "Number of strata"
screen_text | grep -qF "(•) 2" || fail "2 strata not chosen first"
keys Down
wait_for "(•) 3"
keys Enter
wait_for "Stratified cohort analysis"
screen_text | grep -qF "# 3" || fail "no third stratum row"
screen_text | grep -qF "# 4" && fail "a fourth stratum row for three strata"

for count in 10 90 5 95 20 80 10 90 5 45 2 48; do keys "$count" Tab; done
keys Enter
wait_for_at_end "p Probability                          0.967297"
report=$(screen_text)
for line in "Mantel-Haenszel Relative risk         2.06    1.21, 3.51" \
            "Greenland-Robins limits                       1.19, 3.56" \
            "Chi-square (2 d.f.)                    0.066499"; do
  grep -qF "$line" <<<"$report" || fail "the pane lacks \"$line\""
done

# The chart, with its labels, then back to the window with Enter.
click_on "Graph"
wait_for "Press Enter to return"
chart=$(screen_text)
for label in "Stratified cohort analysis" "Attack rates" "#3" "Crude relative risk" "Mantel-Haenszel Relative risk"; do
  grep -qF "$label" <<<"$chart" || fail "the chart lacks \"$label\""
done
keys Enter
wait_for "p Probability                          0.967297"

# F5 prints the whole report, with CR LF line ends, and says where it went.
keys F5
wait_for "Printout appended to"
keys Enter
wait_gone "Printout appended to"
for _ in $(seq 50); do [[ -s "$printer" ]] && break; sleep 0.2; done
[[ -s "$printer" ]] || fail "nothing printed to $printer"
sleep 0.3
for line in "# 3        5      45       2      48    2.50  0.51,12.29" \
            "Mantel-Haenszel Chi-square               7.020795" \
            "Mantel-Haenszel Relative risk         2.06    1.21, 3.51"; do
  grep -qF "$line"$'\r' "$printer" || fail "no \"$line\" in the printout: $(cat -A "$printer")"
done
[[ $(grep -c $'\r$' "$printer") == $(wc -l <"$printer") ]] || fail "a line of the printout without CR LF"

# F1: the window's own help topic.
keys F1
wait_for "Mantel-Haenszel risk ratio RRmh"
keys Escape
wait_gone "Mantel-Haenszel risk ratio RRmh"

# The Notepad button copies the report into the notepad.
click_on "Notepad"
wait_for "File  Edit  Search"
screen_text | grep -qF "Mantel-Haenszel Relative risk         2.06    1.21, 3.51" ||
  fail "the summary is not in the notepad"

# Leaving: the notepad's text is not kept.
keys F10
wait_for "Save untitled file?"
keys n
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
