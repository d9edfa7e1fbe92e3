#!/usr/bin/env bash
# A terminal of the usual 80 x 24: the cohort table is computed there. Then
# notepad text is typed and not saved, the program is ended with SIGTERM: it
# exits 143 with the terminal given back, and the next start offers the text.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 24 "$program"
open_cohort_table
for count in 10 90 5 95; do keys "$count" Tab; done
keys Enter
wait_for_at_end "Boschloo (Fisher's p)            p:0.229247"
keys Escape
wait_for "Discard it?"
keys Enter  # Yes: the report was neither printed nor copied
wait_gone "Boschloo"

# An untitled notepad (F2 with a new name) with text never saved.
keys F2
wait_for "Name"
keys C-u "field-notes.txt" Enter
keys "Twelve cases at the school, not yet saved"
wait_for "Twelve cases at the school"
# The program is the child of this session's shell (other tests may run the
# same program at the same time).
shell_pid=$(tmux -L "$E2E_SOCKET" list-panes -t e2e -F '#{pane_pid}')
program_pid=$(pgrep -P "$shell_pid" | head -n 1)
[[ -n $program_pid ]] || fail "no program to signal"
kill -TERM "$program_pid"
status=$(wait_exit)
[[ $status == 143 ]] || fail "exit status $status after SIGTERM, not 143"
kept=$(ls "$E2E_HOME"/home/.local/state/kestravo/notepad-*-"$program_pid".txt 2>/dev/null | head -n 1)
[[ -n $kept && -f $kept ]] || fail "no kept notepad text of process $program_pid"
grep -qF "was kept in $kept" "$E2E_HOME/stderr" || fail "standard error does not say where the text was kept"
grep -q "Twelve cases at the school" "$kept" || fail "the kept text is not the notepad's"
[[ $(stat -c %a "$kept") == 600 ]] || fail "the kept text is readable by others"

tmux -L "$E2E_SOCKET" kill-session -t e2e
e2e_start 80 24 "$program"
wait_for "for a later start, or discard it?"
keys Enter  # Open
wait_for "Twelve cases at the school"
[[ ! -e $kept ]] || fail "the kept text was not removed once opened"

keys Escape
wait_for "Save untitled file?"  # the recovered text is not saved yet: the notepad asks
keys Tab Enter     # No
wait_gone "Twelve cases at the school"

# Below 80 x 24 the notice names the keys that still quit.
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 70 -y 20
wait_for "Alt-X saves the settings and quits"
keys F10
status=$(wait_exit)
[[ $status == 0 ]] || fail "exit status $status after F10, not 0"
echo "ok"
