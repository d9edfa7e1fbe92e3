#!/usr/bin/env bash
# The calculator on F7, from the empty desktop (whose menu opens by
# itself): 200 + 10 % typed shows 220; its buttons clicked work the same
# (C, 2, +, 3, =); Esc closes it.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
wait_for "Surveys  Comparisons"
# The menu opens by itself on the empty desktop; F7 reaches its item there.
sleep 0.5
keys F7
wait_for "Calculat"
keys 200+10%
wait_for "220 "
screen_text | grep -qE '║ +220   ║' || fail "220 is not at the right of the display"

# The dialog spans columns 6-29 and rows 5-21 of the screen (1-based); the
# buttons are 5 columns wide from column 8, 2 rows high from row 9.
button() { click $((8 + $1 * 5 + 2)) $((9 + $2 * 2)); }
button 0 0  # C
wait_for "  0   ║"
button 1 3  # 2
button 3 4  # +
button 2 3  # 3
button 2 4  # =
wait_for "  5   ║"
keys Escape
wait_gone "Calculat"
