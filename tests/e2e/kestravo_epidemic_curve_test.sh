#!/usr/bin/env bash
# A new user's epidemic curve: Epidemiology › Outbreak › Epidemic curve
# first says how to open a line list; after Open line list on the ≡ menu
# (the outbreak's CSV file), its dialog opens on the onset column, OK shows
# the curve on the chart screen, a bar a day with each day under it, and S
# saves it as a PNG of the report style beside an SVG.
program=$1
source_dir=$2
source "$(dirname "$0")/tmux_session.sh"
e2e_begin
cp "$source_dir/tests/linelist/data/outbreak.csv" "$E2E_HOME/work/"

open_epidemic_curve() {
  open_menu M-e
  wait_for "Outbreak"
  keys Up Enter
  wait_for "Epidemic curve..."
  keys e
}

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
keys Escape
open_epidemic_curve
wait_for "No line list is open: open one with Open line"
keys Enter
wait_gone "No line list is open"

keys M-Space
wait_for "Open line list..."
keys i
wait_for "Open a line list"
keys "outbreak.csv" Enter
wait_for "300 rows read, 18 columns"
keys Enter
wait_gone "Line list read:"

open_epidemic_curve
wait_for "Epidemic curve: outbreak.csv"
wait_for "Onset             Interval          Stacked by        Date order"
# The onset list, its focused item in bright white, is on the column onset.
tmux -L "$E2E_SOCKET" capture-pane -p -e -t e2e | grep -qF $'\e[97m\e[46m onset ' ||
  fail "the onset list does not open on the column onset"
keys Tab Tab Tab Tab Enter
wait_for "2026-06-13    2026-06-14    2026-06-15    2026-06-16     2026-06-17"
wait_for "Date of onset"
wait_for "Press Enter to return"
keys s
wait_for "Epidemic-curve-outbreak-csv-1.png, Epidemic-curve-outbreak-csv-1.svg"
png="$E2E_HOME/work/Epidemic-curve-outbreak-csv-1.png"
[[ -s "$png" ]] || fail "no PNG saved"
# The report style's size, 1500 x 1000, from the PNG's header.
size=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
[[ "$size" == "1500x1000" ]] || fail "the PNG is $size"
grep -qF "Epidemic curve: outbreak.csv" "$E2E_HOME/work/Epidemic-curve-outbreak-csv-1.svg" || fail "the SVG has no title"
keys Enter
wait_gone "Press Enter to return"
keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
