#!/usr/bin/env bash
# Two sessions of the same user, each with notepad text never saved, are
# hung up together (as a closed terminal window or a dropped connection
# does): each keeps its own file, and the next start offers both, one after
# the other; the one put off for later is offered again at the start after.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

# start_named NAME: the program in its own session NAME of the e2e server,
# with the same home as every other session of this test.
start_named() {
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s "$1" -x 80 -y 25 -c "$E2E_HOME/work" \
    env HOME="$E2E_HOME/home" XDG_CONFIG_HOME="$E2E_HOME/home/.config" TERM=xterm-256color \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    sh -c '"$1" 2>"$2/stderr-$3"; echo $? >"$2/status-$3"; sleep 600' sh "$program" "$E2E_HOME" "$1"
}
on() { local s=$1; shift; tmux -L "$E2E_SOCKET" send-keys -t "$s" "$@"; }
seen_on() { tmux -L "$E2E_SOCKET" capture-pane -p -t "$1" | grep -qF -- "$2"; }
wait_on() {
  for _ in $(seq 50); do seen_on "$1" "$2" && return 0; sleep 0.2; done
  fail "session $1 did not show \"$2\""
}
program_of() {
  local shell_pid
  shell_pid=$(tmux -L "$E2E_SOCKET" list-panes -t "$1" -F '#{pane_pid}')
  pgrep -P "$shell_pid" | head -n 1
}

pids=()
for s in school market; do
  start_named "$s"
  wait_on "$s" "F10-Exit"
  on "$s" F2
  wait_on "$s" "Name"
  on "$s" C-u "$s-notes.txt" Enter
  on "$s" "Cases at the $s, not yet saved"
  wait_on "$s" "Cases at the $s, not yet saved"
  pids+=("$(program_of "$s")")
done
kill -HUP "${pids[@]}"
for s in school market; do
  for _ in $(seq 50); do [[ -s "$E2E_HOME/status-$s" ]] && break; sleep 0.2; done
  [[ $(cat "$E2E_HOME/status-$s" 2>/dev/null) == 129 ]] || fail "session $s did not exit 129 after SIGHUP"
done
state="$E2E_HOME/home/.local/state/kestravo"
for pid in "${pids[@]}"; do
  [[ -f $(ls "$state"/notepad-*-"$pid".txt) ]] || fail "no kept text of process $pid"
done
grep -l "Cases at the school" "$state"/notepad-*.txt >/dev/null || fail "the school's text was not kept"
grep -l "Cases at the market" "$state"/notepad-*.txt >/dev/null || fail "the market's text was not kept"

# The next start: the first offered is opened, the second put off.
start_named next
wait_on next "Kept notepad text 1/2"
on next Enter  # Open
wait_on next "Kept notepad text 2/2"
on next Escape  # Later
for _ in $(seq 50); do seen_on next "Kept notepad text" || break; sleep 0.2; done
seen_on next "Cases at the school" || seen_on next "Cases at the market" || fail "the opened text is not shown"
[[ $(ls "$state"/notepad-*.txt | wc -l) == 1 ]] || fail "not exactly the text put off is left"
on next F10
wait_on next "Save untitled file?"  # the recovered text is not saved yet
on next Tab Enter                    # No
for _ in $(seq 50); do [[ -s "$E2E_HOME/status-next" ]] && break; sleep 0.2; done
[[ $(cat "$E2E_HOME/status-next") == 0 ]] || fail "F10 did not end the program"

# The start after offers the one put off, alone.
start_named last
wait_on last "Kept notepad text"
seen_on last "1/" && fail "a single kept text is counted as one of several"
echo "ok"
