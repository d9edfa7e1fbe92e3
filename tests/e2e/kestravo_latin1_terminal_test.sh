#!/usr/bin/env bash
# A terminal in ISO-8859-1 (luit between tmux and the program, the locales
# fr_FR.ISO-8859-1 and es_ES.ISO-8859-1): frames and shades from the
# line-drawing set, French and Spanish menus with their accents, and
# accented letters typed into the notepad saved as they were typed (in
# UTF-8). Skips (exit 77) where luit or a locale is missing.
program=$1
source "$(dirname "$0")/tmux_session.sh"

command -v luit >/dev/null || { echo "SKIP: luit is not installed (Debian package x11-utils)"; exit 77; }
for name in fr_FR es_ES; do
  locale -a | grep -qix "$name.iso88591" ||
    { echo "SKIP: no locale $name.ISO-8859-1 (scripts/setup-debian.sh --tests makes it as root)"; exit 77; }
done
e2e_begin

under_luit="$E2E_HOME/under-luit"
printf '#!/bin/sh\nexec luit -encoding ISO-8859-1 -- "%s"\n' "$program" >"$under_luit"
chmod +x "$under_luit"
row() { screen_text | sed -n "$1p" | sed 's/ *$//'; }
repeat() { printf "$1%.0s" $(seq "$2"); }

# tmux's own TERM: luit turns the line-drawing set into UTF-8, which tmux
# would not repeat for xterm's repeat sequence.
e2e_start 80 25 "$under_luit" TERM=tmux-256color LANG=fr_FR.ISO-8859-1 LC_ALL=fr_FR.ISO-8859-1
wait_for "Surveys  Comparisons"
[[ "$(row 1)" == " =  Surveys  Comparisons  Epidemiology  Sample size  Probability  Options" ]] ||
  fail "menu bar: $(row 1)"
[[ "$(row 2)" == "$(repeat ▒ 80)" ]] || fail "desktop: $(row 2)"
# Numbers keep their point under the French locale.
screen_text | tail -1 | grep -qE "Mem: +[0-9.]+[BKMGT] *$" || fail "free memory not with a point: $(row 25)"
[[ "$(row 7)" == "$(repeat ▒ 9)┌$(repeat ─ 59)┐$(repeat ▒ 10)" ]] || fail "banner frame: $(row 7)"

keys M-o
wait_for "Language"
keys l
keys f
wait_for "Enquêtes"
[[ "$(row 1)" == " =  Enquêtes  Comparaisons  Épidémiologie  Effectif  Probabilités  Options" ]] ||
  fail "French menu bar: $(row 1)"

# A new notepad file; the letters go through luit as ISO-8859-1 bytes.
keys F2
wait_for "Nom"
keys C-u "notes.txt" Enter
wait_for "notes.txt"
keys -l "café Épidémie, año señal ¿Qué?"
wait_for "café Épidémie, año señal ¿Qué?"
keys C-s
for _ in $(seq 50); do [[ -s "$E2E_HOME/work/notes.txt" ]] && break; sleep 0.2; done
[[ "$(cat "$E2E_HOME/work/notes.txt")" == "café Épidémie, año señal ¿Qué?" ]] ||
  fail "saved as: $(od -c "$E2E_HOME/work/notes.txt" | head -3)"
keys F10
status=$(wait_exit)
[[ $status == 0 ]] || fail "exit status $status"
e2e_close_session

# Spanish, in the Spanish locale.
e2e_start 80 25 "$under_luit" TERM=tmux-256color LANG=es_ES.ISO-8859-1 LC_ALL=es_ES.ISO-8859-1
wait_for "Enquêtes"
keys M-o
wait_for "Langue"
keys l
keys s
wait_for "Epidemiología"
screen_text | grep -qF "F1-Ayuda" || fail "Spanish status line: $(row 25)"
keys F10
status=$(wait_exit)
[[ $status == 0 ]] || fail "exit status $status in Spanish"
