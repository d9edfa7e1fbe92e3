#!/usr/bin/env bash
# On a terminal without colours (xterm-mono, vt100) the program starts with
# the monochrome palette: Options › Palette opens on Monochrome, marked √,
# the selected item alone in reverse video; quitting keeps the colour
# palette in the settings, the terminal's choice not being the user's.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

for E2E_TERM in xterm-mono vt100; do
  rm -rf "$E2E_HOME/home/.config"
  e2e_start 80 25 "$program"
  open_menu M-o
  wait_for "Palette"
  keys Enter
  wait_for "Monochrome        √"
  rows=$(tmux -L "$E2E_SOCKET" capture-pane -p -e -t e2e)
  grep -qF $'\e[7m Monochrome        √ ' <<<"$rows" || fail "$E2E_TERM: the selected item is not in reverse video"
  grep -q $'Colour  .*\e\[7m\|\e\[7m Colour' <<<"$rows" && fail "$E2E_TERM: an item not selected is in reverse video"
  keys Escape
  keys Escape
  keys F10
  status=$(wait_exit)
  [[ $status == 0 ]] || fail "$E2E_TERM: exit status $status"
  grep -qF "3[Palette" "$E2E_HOME/home/.config/kestravo/KESTRAVO.CFG" ||
    fail "$E2E_TERM: the settings do not keep the colour palette"
  tmux -L "$E2E_SOCKET" kill-session -t e2e
done
echo "ok"
