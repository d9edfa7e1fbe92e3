#!/usr/bin/env bash
# Drives the framework demo in a private tmux server at 80 x 25: a menu
# opens, a dialog is filled in and answered, a message box answers, a window
# is dragged by the mouse, the screen follows resizes, and the program ends
# on Alt-X, and on SIGTERM with the terminal restored. Each step checks what
# the screen shows.
set -euo pipefail
demo=$1
socket="kestravo-views-e2e-$$"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; }
trap cleanup EXIT

screen() { tmux_ capture-pane -p -t e2e; }
fail() {
  echo "FAIL: $1" >&2
  echo "---- screen ----" >&2
  screen >&2 || true
  exit 1
}
# wait_for TEXT [ROW]: waits until TEXT is on the screen (on ROW, 0-based).
wait_for() {
  local text=$1 row=${2:-}
  for _ in $(seq 1 50); do
    if [[ -n "$row" ]]; then
      screen | sed -n "$((row + 1))p" | grep -qF -- "$text" && return 0
    else
      screen | grep -qF -- "$text" && return 0
    fi
    sleep 0.1
  done
  fail "expected '$text'${row:+ on row $row}"
}
keys() { tmux_ send-keys -t e2e "$@"; }
# mouse KIND X Y: an SGR mouse report at 0-based (X, Y); KIND down, drag, up.
mouse() {
  local code=0 final=M
  case $1 in drag) code=32 ;; up) final=m ;; esac
  tmux_ send-keys -t e2e -l $'\e'"[<${code};$(($2 + 1));$(($3 + 1))${final}"
}

tmux_ -f /dev/null new-session -d -s e2e -x 80 -y 25 "TERM=xterm-256color $demo; echo EXIT=\$?; sleep 5"
wait_for "Kestravo views demo." 3
wait_for "F2 Form  F5 Zoom" 24

# Colours reach the terminal as the classic ones: the active blue window's
# frame is bright white on blue, its close icon bright green, the status
# line's hot keys yellow.
colours=$(tmux_ capture-pane -e -p -t e2e)
grep -qF $'\e[97m\e[44m╔' <<<"$colours" || fail "frame colours"
grep -qF $'\e[92m[■]' <<<"$colours" || fail "close icon colour"
grep -qF $'\e[93mF2' <<<"$colours" || fail "status hot key colour"

# The File menu opens with Alt-F and shows its items with their key texts.
keys M-f
wait_for "│ Form...   F2 │" 2
wait_for "│ Exit   Alt-X │" 8
keys Enter
wait_for "═ Form ═"
wait_for "(•) 95%"

# The dialog: replace the name, choose 99%, tick Exact, accept.
keys -l "Ann"
keys Tab Down Tab Space Enter
wait_for "Form: name=Ann level=99% exact=yes chart=no" 4

# Cancel leaves the log saying so.
keys F2
wait_for "═ Form ═"
keys Escape
wait_for "Form: cancelled" 5

# A message box: Tab to No, Enter.
keys M-f m
wait_for "Keep the changes?"
keys Tab Enter
wait_for "Message: no" 6

# Drag the Log window by its title from row 2 to row 6, 10 columns right.
wait_for "╔═[■]════════════════ Log ═══════════════1═[↑]═╗" 2
mouse down 20 2
mouse drag 30 6
mouse up 30 6
wait_for "╔═[■]════════════════ Log ═══════════════1═[↑]═╗" 6
screen | sed -n 7p | grep -q "^░\{12\}╔" || fail "the window should start at column 12"

# The screen follows the terminal's size; a terminal too small gets a notice.
tmux_ resize-window -t e2e -x 100 -y 30
wait_for "F2 Form  F5 Zoom" 29
tmux_ resize-window -t e2e -x 70 -y 20
wait_for "Please enlarge the terminal to at least 80 x 25 characters."
tmux_ resize-window -t e2e -x 80 -y 25
wait_for "F2 Form  F5 Zoom" 24
wait_for "Form: name=Ann level=99% exact=yes chart=no" 8

# Alt-X ends the program.
keys M-x
wait_for "EXIT=0"

# SIGTERM ends it cleanly too: exit code 0 and the terminal back in its
# ordinary (canonical) mode.
tmux_ kill-session -t e2e
tmux_ -f /dev/null new-session -d -s e2e -x 80 -y 25 \
  "TERM=xterm-256color $demo; echo EXIT=\$?; stty -a | grep -q ' icanon' && echo COOKED; sleep 5"
wait_for "Kestravo views demo." 3
shell_pid=$(tmux_ display -p -t e2e '#{pane_pid}')
demo_pid=$(pgrep -P "$shell_pid" | head -1)
[[ -n "$demo_pid" ]] || fail "no demo process under the pane"
kill -TERM "$demo_pid"
wait_for "EXIT=0"
wait_for "COOKED"
echo "PASS"
