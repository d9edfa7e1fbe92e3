# Helpers for end-to-end tests: a private tmux server, a throw-away home,
# keys in, screen text out. Source it, then call e2e_begin.

set -euo pipefail

E2E_SOCKET="kestravo-e2e-$$"
E2E_HOME=""

e2e_begin() {
  E2E_HOME=$(mktemp -d /tmp/kestravo-e2e-XXXXXX)
  mkdir -p "$E2E_HOME/home" "$E2E_HOME/work" "$E2E_HOME/tmp"
  # The temporary folder too is the test's own (the tmux server and every
  # program it starts inherit it): text a program keeps there when it is
  # ended is neither left behind nor offered to another test's program.
  export TMPDIR="$E2E_HOME/tmp"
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

# e2e_start COLS ROWS PROGRAM [NAME=VALUE...]: runs PROGRAM in a new session
# of that size, in the work directory, with HOME and XDG_CONFIG_HOME in the
# throw-away home, TERM=$E2E_TERM (xterm-256color when unset) and the
# C.UTF-8 locale unless the settings after PROGRAM say otherwise; its exit
# status goes to $E2E_HOME/status when it ends.
e2e_start() {
  local cols=$1 rows=$2 program=$3
  shift 3
  rm -f "$E2E_HOME/status"
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x "$cols" -y "$rows" \
    -c "$E2E_HOME/work" \
    env HOME="$E2E_HOME/home" XDG_CONFIG_HOME="$E2E_HOME/home/.config" TERM="${E2E_TERM:-xterm-256color}" \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$@" \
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

# in_report TEXT: whether TEXT is in the focused report pane, read from its
# end (Ctrl-PgDn) a page at a time upwards: the last results stand above the
# report's Methods block.
in_report() {
  local text=$1 page before
  before=$(screen_text)
  keys C-NPage
  settled_screen "$before" || SETTLED=$before  # the pane was at its end
  # A report with its Methods block runs to a dozen pages of a small pane.
  # Each page is read once the screen has taken the key: under load a
  # redraw can lag behind a fixed pause, and a page read too early would
  # be skipped.
  for page in $(seq 1 16); do
    grep -qF -- "$text" <<<"$SETTLED" && return 0
    before=$SETTLED
    keys PPage
    settled_screen "$before" || return 1  # the top of the pane: read whole
  done
  return 1
}

# settled_screen BEFORE: waits (up to a second) for the screen to differ
# from BEFORE, then takes one more capture into SETTLED; fails when the
# screen stayed as BEFORE (a page key at the top of a pane changes nothing).
settled_screen() {
  local before=$1 tries=0 now
  now=$(screen_text)
  while [[ "$now" == "$before" ]]; do
    ((tries < 10)) || return 1
    sleep 0.1
    now=$(screen_text)
    tries=$((tries + 1))
  done
  sleep 0.05
  SETTLED=$(screen_text)
}

# wait_for_at_end TEXT [SECONDS]: a report opens at its first line, so this
# reads the pane from its end (in_report) until TEXT is there; the keys are
# sent again while the computation may still be running.
wait_for_at_end() {
  local text=$1 limit=${2:-10} waited=0
  until in_report "$text"; do
    waited=$((waited + 1))
    ((waited < limit)) || fail "did not see \"$text\" at the end of the report"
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
  open_menu M-e
  wait_for "Cohort study"
  keys Enter
  wait_for "Two-by-two table"
  keys Enter
  wait_for "Ill+     Ill-"
}

# settings_with_file_port: writes the settings file, KESTRAVO.CFG, with
# the defaults and a printer port that is the file $printer in the work
# directory. Call it after e2e_begin and before e2e_start.
settings_with_file_port() {
  printer="$E2E_HOME/work/printer.txt"
  local config_dir="$E2E_HOME/home/.config/kestravo"
  mkdir -p "$config_dir"
  printf '%s\r\n' \
    "3[VGA/EGA screen mode 3=25 lines, 269=43/50 linesk]" \
    "3[Palette: 1=Monochrome, 2=Black and White, 3=Color]" \
    " 1.9600[Z default value ]" \
    "95%[Range of confidence interval]" \
    "  0.050000[Alpha risk]" \
    "1[Rank of alpha risk in list of choices]" \
    $'\xe2\x88\x9a  [Default language]' \
    "KESTENG.RES[Name of default ressource file]" \
    "$printer[Port string]" \
    "0[Port for printer 0=LPT1, 1=LPT2, 2=LPT3]" \
    "[Initialization string for printer]" >"$config_dir/KESTRAVO.CFG"
}

# wait_printout: until the printout in $printer has something in it, and a
# moment more for the rest of it.
wait_printout() {
  for _ in $(seq 50); do [[ -s "$printer" ]] && break; sleep 0.2; done
  [[ -s "$printer" ]] || fail "nothing printed to $printer"
  sleep 0.3
}

# confirm_printout: the message that tells where the printout went, seen
# and closed with Enter.
confirm_printout() {
  wait_for "Printout appended to"
  keys Enter
  wait_gone "Printout appended to"
}

# printout_in_crlf: every line of $printer ends in CR LF.
printout_in_crlf() {
  [[ $(grep -c $'\r$' "$printer") == $(wc -l <"$printer") ]] || fail "a line of the printout without CR LF"
}

# click COL ROW: a left click at 1-based screen coordinates.
click() {
  keys -l $'\e[<0;'"$1;$2M"
  keys -l $'\e[<0;'"$1;$2m"
}

# click_on TEXT: a left click on the first character of the first TEXT on
# the screen. Columns count characters (the screen holds box and shade
# characters).
click_on() {
  local line row=0 before
  while IFS= read -r line; do
    row=$((row + 1))
    [[ "$line" == *"$1"* ]] || continue
    before=${line%%"$1"*}
    click $((${#before} + 1)) "$row"
    return
  done < <(screen_text)
  fail "no \"$1\" to click on"
}

# open_menu KEY: from the opening screen, its menu closed, KEY (M-e, M-s...)
# opens one of the menu bar's menus.
open_menu() {
  wait_for "Surveys  Comparisons"
  keys Escape
  keys "$1"
}

# open_cohort_strata: from the desktop, its menu closed, through
# Epidemiology, Cohort study and Stratified tables to the number-of-strata
# dialog.
open_cohort_strata() {
  keys M-e
  wait_for "Cohort study"
  keys Enter
  wait_for "Stratified tables"
  keys Down Down Enter
  wait_for "Number of strata"
}

e2e_close_session() { tmux -L "$E2E_SOCKET" kill-session -t e2e 2>/dev/null || true; }
