# Helpers for end-to-end tests: a private tmux server, a throw-away home,
# keys in, screen text out. Source it, then call e2e_begin.

set -euo pipefail

E2E_SOCKET="kestravo-e2e-$$"
E2E_HOME=""

e2e_begin() {
  E2E_HOME=$(mktemp -d /tmp/kestravo-e2e-XXXXXX)
  mkdir -p "$E2E_HOME/home" "$E2E_HOME/work"
  trap e2e_end EXIT
}

e2e_end() {
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  [[ -n "$E2E_HOME" ]] || return 0
  # A program hung up by the server's end may still be saving its settings
  # into the home: try again until it is done.
  for _ in $(seq 50); do rm -rf "$E2E_HOME" 2>/dev/null && return 0; sleep 0.1; done
  rm -rf "$E2E_HOME"
}

fail() {
  echo "FAIL: $*" >&2
  [[ -s "$E2E_HOME/stderr" ]] && { echo "--- standard error ---" >&2; cat "$E2E_HOME/stderr" >&2; }
  if tmux -L "$E2E_SOCKET" has-session -t e2e 2>/dev/null; then
    echo "--- screen ---" >&2
    tmux -L "$E2E_SOCKET" capture-pane -p -t e2e >&2 || true
  fi
  exit 1
}

# e2e_start COLS ROWS PROGRAM: runs PROGRAM in a new session of that size,
# in the work directory, with HOME and XDG_CONFIG_HOME in the throw-away
# home; its exit status goes to $E2E_HOME/status when it ends.
e2e_start() {
  local cols=$1 rows=$2 program=$3
  rm -f "$E2E_HOME/status"
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x "$cols" -y "$rows" \
    -c "$E2E_HOME/work" \
    env HOME="$E2E_HOME/home" XDG_CONFIG_HOME="$E2E_HOME/home/.config" TERM=xterm-256color \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    sh -c '"$1" 2>"$2/stderr"; echo $? >"$2/status"; sleep 600' sh "$program" "$E2E_HOME"
}

screen_text() { tmux -L "$E2E_SOCKET" capture-pane -p -t e2e; }

keys() { tmux -L "$E2E_SOCKET" send-keys -t e2e "$@"; }

# wait_for TEXT [SECONDS]: until TEXT is on the screen.
wait_for() {
  local text=$1 limit=${2:-10} waited=0
  until screen_text | grep -qF -- "$text"; do
    sleep 0.2
    waited=$((waited + 1))
    ((waited < limit * 5)) || fail "did not see \"$text\""
  done
}

# wait_for_at_end TEXT [SECONDS]: a report opens at its first line, so this
# goes to the end of the pane (Ctrl-PgDn) until TEXT is on the screen; the
# key is sent again while the computation may still be running.
wait_for_at_end() {
  local text=$1 limit=${2:-10} waited=0
  until screen_text | grep -qF -- "$text"; do
    keys C-NPage
    sleep 0.2
    waited=$((waited + 1))
    ((waited < limit * 5)) || fail "did not see \"$text\" at the end of the report"
  done
}

# wait_gone TEXT [SECONDS]: until TEXT has left the screen.
wait_gone() {
  local text=$1 limit=${2:-10} waited=0
  while screen_text | grep -qF -- "$text"; do
    sleep 0.2
    waited=$((waited + 1))
    ((waited < limit * 5)) || fail "\"$text\" stayed on the screen"
  done
}

# wait_exit [SECONDS]: until the program has ended; prints its exit status.
wait_exit() {
  local limit=${1:-10} waited=0
  until [[ -s "$E2E_HOME/status" ]]; do
    sleep 0.2
    waited=$((waited + 1))
    ((waited < limit * 5)) || fail "the program did not end"
  done
  cat "$E2E_HOME/status"
}

# open_cohort_table: from the opening screen through Epidemiology and
# Cohort study to the two-by-two table's window, its heads on the screen.
open_cohort_table() {
  wait_for "Surveys  Comparisons"
  keys Escape
  keys M-e
  wait_for "Cohort study"
  keys Enter
  wait_for "Two-by-two table"
  keys Enter
  wait_for "Ill+     Ill-"
}

e2e_close_session() { tmux -L "$E2E_SOCKET" kill-session -t e2e 2>/dev/null || true; }
