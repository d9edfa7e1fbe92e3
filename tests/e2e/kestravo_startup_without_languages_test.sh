#!/usr/bin/env bash
# With no language file anywhere on the search path the program says so on
# standard output and ends with status 1, leaving the terminal alone; an
# unset, unknown or cursorless terminal type is told in plain words.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin
cp "$program" "$E2E_HOME/kestravo"   # away from the language files beside the build
cd "$E2E_HOME/work"
status=0
output=$(env -i HOME="$E2E_HOME/home" PATH=/usr/bin:/bin ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$E2E_HOME/kestravo" 2>/dev/null) \
  || status=$?
[[ $status == 1 ]] || fail "exit status $status, not 1"
[[ "$output" == "Halting. Ressources files (*.RES) are missing. Reinstall Kestravo." ]] || fail "printed: $output"
