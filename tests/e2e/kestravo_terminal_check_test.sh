#!/usr/bin/env bash
# A terminal type that is unset, unknown or cannot place the cursor is told
# in plain words, with status 1, before the screen is touched.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

# check TERM_SETTING TEXT: runs the program in a terminal with that TERM.
check() {
  local setting=$1 text=$2
  rm -f "$E2E_HOME/status" "$E2E_HOME/stderr"
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_HOME/work" \
    env $setting HOME="$E2E_HOME/home" XDG_CONFIG_HOME="$E2E_HOME/home/.config" LANG=C.UTF-8 \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" sh -c '"$1" 2>"$2/stderr"; echo $? >"$2/status"; sleep 600' sh "$program" "$E2E_HOME"
  status=$(wait_exit)
  [[ $status == 1 ]] || fail "$setting: exit status $status, not 1"
  grep -qF -- "$text" "$E2E_HOME/stderr" || fail "$setting: said $(cat "$E2E_HOME/stderr")"
  tmux -L "$E2E_SOCKET" kill-session -t e2e
}

check "-u TERM" "TERM is not set"
check "TERM=no-such-terminal-type" "The terminal type \"no-such-terminal-type\" is unknown here"
check "TERM=dumb" "cannot place the cursor"
echo "ok"
