#!/usr/bin/env bash
# A new user's whole cohort analysis: the two-by-two table from the menu,
# 10 90 5 95 typed and computed, the report read in the pane, the chart
# opened and left with Enter, the report printed with F5 to a printer port
# that is a file, then copied to the notepad with the Notepad button.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

# Settings whose printer port is a file in the work directory.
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

# click COL ROW: a left click at 1-based screen coordinates.
click() {
  keys -l $'\e[<0;'"$1;$2M"
  keys -l $'\e[<0;'"$1;$2m"
}

e2e_start 80 25 "$program"
open_cohort_table

for count in 10 90 5 95; do keys "$count" Tab; done
keys Enter
# The report opens at its first line: read at its end.
wait_for_at_end "Odds ratio                       2.11     0.69, 6.42"
report=$(screen_text)
for line in "Relative risk                    2.00     0.71, 5.64" \
            "Risk difference              5.00/100   -2.27, 12.27" \
            "Pop. attributable fract.        33.3%    -27.4, 54.9"; do
  grep -qF "$line" <<<"$report" || fail "the pane lacks \"$line\""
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
wait_for "Printout appended to"
keys Enter
wait_gone "Printout appended to"
for _ in $(seq 50); do [[ -s "$printer" ]] && break; sleep 0.2; done
[[ -s "$printer" ]] || fail "nothing printed to $printer"
sleep 0.3
grep -qF $'Cohort study, two-by-two table\r' "$printer" || fail "no title in the printout: $(cat -A "$printer")"
grep -qF $'Odds ratio                       2.11     0.69, 6.42\r' "$printer" ||
  fail "no odds ratio in the printout: $(cat -A "$printer")"
grep -qF $'    10      90     100\r' "$printer" || fail "no table echo in the printout"
[[ $(grep -c $'\r$' "$printer") == $(wc -l <"$printer") ]] || fail "a line of the printout without CR LF"

# The notepad opens with the report at its cursor.
click 66 14
wait_for "File  Edit  Search"
notepad=$(screen_text)
grep -qF "║Odds ratio                       2.11     0.69, 6.42" <<<"$notepad" ||
  fail "the report is not in the notepad"
grep -qF "║Relative risk                    2.00     0.71, 5.64" <<<"$notepad" ||
  fail "the risk ratio is not in the notepad"
