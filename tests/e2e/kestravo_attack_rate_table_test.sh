#!/usr/bin/env bash
# A new user's attack-rate table: Epidemiology › Outbreak › Attack-rate
# table before any line list is open says how to open one; then Open line
# list on the ≡ menu reads the outbreak's CSV file, the item again asks for
# the columns (ill is offered as the outcome), salad, chicken and dessert
# are checked, OK opens the report window with the table sorted by the risk
# ratio, F5 prints it to the file port set in the settings, whole lines in
# CR LF, and the window closes without asking since the report was printed.
program=$1
source_dir=$2
source "$(dirname "$0")/tmux_session.sh"
e2e_begin
cp "$source_dir/tests/linelist/data/outbreak.csv" "$E2E_HOME/work/"
settings_with_file_port

open_attack_rate_table() {
  open_menu M-e
  wait_for "Outbreak"
  keys o
  wait_for "Attack-rate table..."
  keys Enter
}

e2e_start 80 25 "$program"
open_attack_rate_table
wait_for "No line list is open yet"
keys Enter
wait_gone "No line list is open yet"

keys M-Space
wait_for "Open line list..."
keys i
wait_for "Open a line list"
keys "outbreak.csv" Enter
wait_for "300 rows read, 18 columns"
keys Enter
wait_gone "Line list read:"

open_attack_rate_table
wait_for "Outcome column"
wait_for "None checked: every column with two values"
# From the outcome's list (on ill) to the exposures': salad, chicken and
# dessert are the fourth to sixth columns.
keys Tab Down Down Down Space Down Space Down Space
wait_for "[X] dessert"
screen_text | grep -qF "[X] salad" || fail "salad is not checked"
keys M-k
wait_for "Outcome: ill = 1"
wait_for "Item = exposed  Ill  Total  AR %  Ill  Total  AR %"
wait_for "salad = yes      61    150  40.7   19    141  13.5  3.02  1.90,"
wait_for "chicken = yes    69    204  33.8   13     93  14.0  2.42  1.41,"
wait_for "dessert = yes    52    185  28.1   30    112  26.8  1.05  0.72,"
screen_text | grep -qF "rapid = yes" && fail "an item that was not checked is in the table"

keys F5
wait_printout
confirm_printout
printout_in_crlf
grep -qF $'salad = yes      61    150  40.7   19    141  13.5  3.02  1.90, 4.78  66.9  <0.000001  X²          6\r' \
  "$printer" || fail "the salad's row is not whole in the printout: $(grep -F salad "$printer")"
grep -qF $'Sorted by the risk ratio, highest first; undefined ratios last.\r' "$printer" ||
  fail "the notes are not in the printout"

keys Escape
wait_gone "Outcome: ill = 1"
keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
echo "ok"
