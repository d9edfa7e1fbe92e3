#!/usr/bin/env bash
# A new user sets a file as the printer port in Options › Printer set-up,
# prints a cohort report, reads where it went, quits, and finds the port
# kept in KESTRAVO.CFG.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin
printout="$E2E_HOME/work/printout.txt"

e2e_start 80 25 "$program"
open_menu M-o
wait_for "Printer..."
keys Up Enter
wait_for "Printer set-up"
keys Down Down Down Tab "$printout" Enter
wait_gone "Printer set-up"

open_cohort_table
for count in 10 90 5 95; do keys "$count" Tab; done
keys Enter
wait_for_at_end "Boschloo (Fisher's p)            p:0.229247"
keys F5
wait_for "Printout appended to"
screen_text | tr -d '\n ' | grep -qF "$(tr -d ' ' <<< "$printout")" || fail "the confirmation does not name $printout"
keys Enter
grep -qF $'Relative risk                    2.00     0.71, 5.64\r' "$printout" || fail "the report is not in $printout"

keys F10
status=$(wait_exit)
[[ $status == 0 ]] || fail "exit status $status"
config="$E2E_HOME/home/.config/kestravo/KESTRAVO.CFG"
sed -n 9p "$config" | grep -qF "$printout[Port string]" || fail "the port was not kept: $(sed -n 9p "$config")"
echo "ok"
