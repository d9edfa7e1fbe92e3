#!/usr/bin/env bash
# A new user's kappa: Comparisons, Proportions, Kappa agreement from the
# menu, three categories chosen, the table typed and computed, the report
# (kappa, then the weighted kappas) read in the pane, the chart opened and
# left with Enter, the help read with F1, the report printed with F5 to a
# printer port that is a file and copied to the notepad with its button.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

settings_with_file_port

e2e_start 80 25 "$program"
open_menu M-m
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
wait_printout
for line in "Kappa                    :0.547692" "Standard error           :0.084647" \
            "Weighted kappa, linear weights" "Kappa                    :0.608392" \
            "95% lower limit          :0.509114"; do
  grep -qF "$line"$'\r' "$printer" || fail "the printout lacks \"$line\": $(cat -A "$printer")"
done
grep -qF $'Total        26        23        21 |      70\r' "$printer" || fail "no table echo in the printout"
confirm_printout

# The notepad opens with the report at its cursor, after its last line.
click_on "Notepad"
wait_for "File  Edit  Search"
screen_text | grep -qF "║95% upper limit          :0.831545" || fail "the report is not in the notepad"
