#!/usr/bin/env bash
# Drives the program in tmux at 80 x 25: opens a file with F2, edits and
# saves it and compares the bytes on disk; opens help with F1 and follows a
# cross-reference. Usage: kestravo_notepad_test.sh PROGRAM [SOURCE_DIR]
set -euo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

socket="kestravo-notepad-e2e-$$"
work=$(mktemp -d)
# A home and a temporary folder of the test's own: no settings or kept
# notepad text of anybody else's is read, none is left behind.
mkdir -p "$work/home" "$work/tmp"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

screen() { tmux_ capture-pane -p 2>/dev/null; }
wait_for() {
  for _ in $(seq 100); do
    if screen | grep -qF -- "$1"; then return 0; fi
    if ! tmux_ has-session 2>/dev/null; then echo "FAIL: the program ended"; exit 1; fi
    sleep 0.1
  done
  echo "FAIL: the screen never showed: $1"
  screen
  exit 1
}

printf 'Line one\r\n\xc3\x89tude \xe2\x94\x80 \xcf\x87\xc2\xb2\r\n' > "$work/report.txt"
tmux_ -f /dev/null new-session -d -x 80 -y 25 -c "$work" \
  "env HOME='$work/home' XDG_CONFIG_HOME='$work/home/.config' TMPDIR='$work/tmp' TERM=xterm-256color '$program'"
wait_for "F1"
# With no window open the menu bar may have opened by itself.
tmux_ send-keys Escape

# Open the file with F2, type at its start, save with Ctrl+S.
tmux_ send-keys F2
wait_for "Open a file"
tmux_ send-keys -l "report.txt"
tmux_ send-keys Enter
wait_for "Line one"
# The notepad's own menus open with the letters the program's menus leave
# free (Alt-D: Edit, as Alt-E is Epidemiology), and name the keys that work
# here.
tmux_ send-keys M-d
wait_for "Shift-Del"
tmux_ send-keys Escape
sleep 0.3
tmux_ send-keys M-f
wait_for "Ctrl-S"
tmux_ send-keys Escape
sleep 0.3
tmux_ send-keys -l "New: "
tmux_ send-keys C-s
expected=$(printf 'New: Line one\r\n\xc3\x89tude \xe2\x94\x80 \xcf\x87\xc2\xb2\r\n' | od -An -tx1)
for _ in $(seq 100); do
  actual=$(od -An -tx1 < "$work/report.txt")
  [[ "$actual" == "$expected" ]] && break
  sleep 0.1
done
if [[ "$actual" != "$expected" ]]; then
  echo "FAIL: saved bytes differ"
  echo "expected: $expected"
  echo "actual:   $actual"
  screen
  exit 1
fi

# Help on the notepad, its cross-reference to the Edit menu, and from there
# (Shift+Tab going round to the last one) back to the index.
tmux_ send-keys F1
wait_for "The notepad and clipboard"
tmux_ send-keys Tab Enter
wait_for "The notepad's Edit menu"
tmux_ send-keys BTab Enter
wait_for "Kestravo help"
tmux_ send-keys Escape
sleep 0.2
echo "1 passed, 0 failed"
