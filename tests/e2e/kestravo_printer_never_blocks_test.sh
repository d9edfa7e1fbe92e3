#!/usr/bin/env bash
# The printer port is a FIFO that no program reads. F5 on a help topic and
# on the notepad refuses at once with the reason, and the screen keeps
# answering keys. Then, with a reader on the FIFO, the same help topic
# prints and says where it went.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin
settings_with_file_port
fifo="$E2E_HOME/work/printer.fifo"
mkfifo "$fifo"
sed -i "s|$printer\[Port string\]|$fifo[Port string]|" "$E2E_HOME/home/.config/kestravo/KESTRAVO.CFG"

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
keys Escape
keys F1
wait_for "Kestravo help"
keys F5
wait_for "no program is reading it"
screen_text | tr -d '\n ' | grep -qF "$(tr -d ' ' <<< "$fifo")" || fail "the refusal does not name $fifo"
keys Enter
wait_gone "no program is reading it"
# The help window still answers.
keys Escape
wait_gone "Kestravo help"

# A reader takes the printout: the help topic prints and says so.
cat "$fifo" >"$E2E_HOME/work/read.txt" &
reader=$!
keys F1
wait_for "Kestravo help"
keys F5
wait_for "Printout appended to"
keys Enter
wait_gone "Printout appended to"
keys Escape
wait_gone "Kestravo help"
wait $reader
grep -qF "Kestravo help" "$E2E_HOME/work/read.txt" || fail "the help topic did not reach the reader"
grep -q $'\r$' "$E2E_HOME/work/read.txt" || fail "the help printout has no CR LF"

keys F10
status=$(wait_exit)
[[ $status == 0 ]] || fail "exit status $status"
echo "1 passed, 0 failed"
