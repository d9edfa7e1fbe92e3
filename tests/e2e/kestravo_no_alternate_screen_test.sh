#!/usr/bin/env bash
# Terminals without an alternate screen (TERM=vt100, TERM=linux): the screen
# is cleared when the program ends, by F10 or by SIGTERM, so that the shell's
# prompt does not stand over the last screen. On TERM=linux the desktop is
# drawn with the console fonts' shade (no ▓).
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

blank_screen() {
  [[ -z "$(screen_text | tr -d ' \n')" ]] || fail "the screen was left after the end under TERM=$1"
}

for term in vt100 linux; do
  e2e_start 80 25 "$program" TERM=$term
  wait_for "Surveys  Comparisons"
  wait_for "F10-"
  if [[ $term == linux ]]; then
    [[ "$(screen_text | sed -n 2p)" == "$(printf '▒%.0s' $(seq 80))" ]] || fail "the console's desktop is not ▒"
    screen_text | grep -q "▓" && fail "▓ drawn on the Linux console"
  fi
  keys F10
  status=$(wait_exit)
  [[ $status == 0 ]] || fail "exit status $status under TERM=$term"
  blank_screen $term
  e2e_close_session
done

# Ended by a signal, the screen is cleared too.
e2e_start 80 25 "$program" TERM=vt100
wait_for "Surveys  Comparisons"
shell_pid=$(tmux -L "$E2E_SOCKET" list-panes -t e2e -F '#{pane_pid}')
program_pid=$(pgrep -P "$shell_pid" | head -n 1)
[[ -n $program_pid ]] || fail "no program to signal"
kill -TERM "$program_pid"
status=$(wait_exit)
[[ $status == 143 ]] || fail "exit status $status after SIGTERM, not 143"
blank_screen "vt100 after SIGTERM"
