#!/usr/bin/env bash
# A first session with an empty home: the banner, the menu bar and the status
# line; 99% chosen with F9, French chosen from the options menu, F10. A
# second start finds French menus and 99% again; a resize to 100x40 and back
# leaves a whole screen each time.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
wait_for "F10-"
screen_text | grep -qF "▓▓▓▓▓▓▓▓▓╔═══" || fail "no banner frame at column 9"
screen_text | grep -qF "▒▌  ▒▌ ▒▒▒▒▒▌" || fail "no block letters"
screen_text | tail -1 | grep -qE "Mem: +[0-9.,]+[BKMGT] *$" || fail "no free-memory indicator"

# F9: the 1% alpha risk (99% confidence), one step down from 5%.
keys F9
wait_for "(•)  5%"
keys Down Enter
wait_gone "(•)  1%"

# Options, Language, Français.
keys M-o
wait_for "Language"
keys l
wait_for "English    √"
keys f
wait_for "Enquêtes  Comparaisons"

keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
config="$E2E_HOME/home/.config/kestravo/KESTRAVO.CFG"
[[ -f "$config" ]] || fail "no settings file in the configuration directory"
grep -q $'^99%\\[Range of confidence interval\\]\r$' "$config" || fail "99% not saved: $(cat -A "$config")"
grep -q $'^KESTFRA.RES\\[' "$config" || fail "French not saved"
e2e_close_session

# Second start: French and 99% come back.
e2e_start 80 25 "$program"
wait_for "Enquêtes  Comparaisons"
keys F9
wait_for "(•)  1%"
keys Escape
wait_gone "(•)  1%"

tmux -L "$E2E_SOCKET" resize-window -t e2e -x 100 -y 40
wait_for "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓╔═══"
big=$(screen_text)
[[ $(wc -l <<<"$big") == 40 ]] || fail "not 40 rows"
head -1 <<<"$big" | grep -q "Enquêtes" || fail "menu bar lost at 100x40"
tail -1 <<<"$big" | grep -qE "F1-.*Mem: +[0-9.,]+[BKMGT] *$" || fail "status line lost at 100x40"

tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
wait_for "▓▓▓▓▓▓▓▓▓╔═══"
small=$(screen_text)
head -1 <<<"$small" | grep -q "Enquêtes" || fail "menu bar lost at 80x25"
tail -1 <<<"$small" | grep -qE "F1-.*Mem: +[0-9.,]+[BKMGT] *$" || fail "status line lost at 80x25"
[[ $(grep -c "╗" <<<"$small") == 1 ]] || fail "a stale banner edge after shrinking"

keys F10
[[ "$(wait_exit)" == 0 ]] || fail "second exit status"
