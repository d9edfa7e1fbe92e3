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
  local row=0 line prefix
  while IFS= read -r line; do
    row=$((row + 1))
    if [[ $line == *"$1"* ]]; then
      prefix=${line%%"$1"*}
      keys -l $'\e[<0;'"$((${#prefix} + 1));${row}M"
      keys -l $'\e[<0;'"$((${#prefix} + 1));${row}m"
      return
    fi
  done < <(screen_text)
  fail "no \"$1\" to click on"
}

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
keys Escape
keys M-e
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
wait_for_at_end "p Probability                            0.268620"
keys F5
# The printout is confirmed with the file it went to.
wait_for "Printout appended to"
keys Enter
wait_gone "Printout appended to"
for _ in $(seq 50); do [[ -s "$printer" ]] && break; sleep 0.2; done
[[ -s "$printer" ]] || fail "nothing printed to $printer"
sleep 0.3
for line in " # 3       0       5       3      10   0.00        undef." \
            "Mantel-Haenszel Odds ratio         1.94        1.03, 3.64" \
            "Conditional MLE of odds ratio" \
            "Breslow-Day-Tarone homogeneity X²"; do
  grep -qF "$line" "$printer" || fail "the printout lacks \"$line\": $(cat "$printer")"
done
[[ $(grep -c $'\r$' "$printer") == $(wc -l <"$printer") ]] || fail "a line of the printout without CR LF"

click_on "Graph"
wait_for "Press Enter to return"
wait_for "Mantel-Haenszel Odds ratio"
screen_text | grep -qF "#3" || fail "no third stratum on the chart"
keys Enter
wait_for "Stratum Ill+    Ill-    Ill+    Ill-"

keys F1
wait_for "Stratified odds ratio"
wait_for "Breslow-Day test of equal odds ratios"
