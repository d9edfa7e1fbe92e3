#!/usr/bin/env bash
# A new user's kappa: Comparisons, Proportions, Kappa agreement from the
# menu, three categories chosen, the table typed and computed, the report
# (kappa, then the weighted kappas) read in the pane, the chart opened and
# left with Enter, the help read with F1, the report printed with F5 to a
# printer port that is a file and copied to the notepad with its button.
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
# Columns count characters (the screen holds box and shade characters).
click_on() {
  local line row=0 before
  while IFS= read -r line; do
    row=$((row + 1))
    [[ "$line" == *"$1"* ]] || continue
    before=${line%%"$1"*}
    keys -l $'\e[<0;'"$((${#before} + 1));${row}M"
    keys -l $'\e[<0;'"$((${#before} + 1));${row}m"
    return
  done < <(screen_text)
  fail "no \"$1\" to click on"
}

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
keys Escape
keys M-m
wait_for "Proportions"
keys Enter
wait_for "Kappa agreement"
keys k
wait_for "Number of rows"
keys Down Enter
wait_for "Obs. Nº1  A         B         C"

for count in 20 5 1 4 15 6 2 3 14; do keys "$count" Tab; done
keys Enter
wait_for_at_end "95% upper limit          :0.831545"

click_on "Graph"
wait_for "Press Enter to return"
wait_for "Quadratic weights"
screen_text | grep -qF "Observed agreement" || fail "no agreement bar on the chart"
keys Enter
wait_for "Obs. Nº1"

keys F1
wait_for "Observed agreement   po, the proportion on the diagonal"
keys Escape
wait_gone "the proportion on the diagonal"

keys F5
for _ in $(seq 50); do [[ -s "$printer" ]] && break; sleep 0.2; done
[[ -s "$printer" ]] || fail "nothing printed to $printer"
sleep 0.3
for line in "Kappa                    :0.547692" "Standard error           :0.084647" \
            "Weighted kappa, linear weights" "Kappa                    :0.608392" \
            "95% lower limit          :0.509114"; do
  grep -qF "$line"$'\r' "$printer" || fail "the printout lacks \"$line\": $(cat -A "$printer")"
done
grep -qF $'        26        23        21 |         70\r' "$printer" || fail "no table echo in the printout"
wait_for "Printout appended to"
keys Enter
wait_gone "Printout appended to"

# The notepad opens with the report at its cursor, after its last line.
click_on "Notepad"
wait_for "File  Edit  Search"
screen_text | grep -qF "║95% upper limit          :0.831545" || fail "the report is not in the notepad"
