#!/usr/bin/env bash
# A new user reads the help: F1 on the cohort table's window opens that
# window's own topic; a cross-reference is followed with Tab and Enter and
# Backspace comes back; F1 on a highlighted menu item and in the settings
# dialog opens theirs, and F1 on the chart its own before the chart comes
# back; then, after Options › Language › Français, the same
# window's F1 shows the same topic in French, whose cross-reference leads to
# the French topic.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
open_cohort_table
for count in 10 90 5 95; do keys "$count" Tab; done
keys Enter
wait_for "Attack rates"  # the new report shows from its first line

keys F1
wait_for "Cohort two-by-two table"
wait_for "exposed ill (a)"
screen_text | grep -qF "Kestravo help" && fail "F1 on the cohort window showed the index"
# The first cross-reference is selected; Tab moves to the second, the
# stratified tables, and Enter follows it.
keys Tab Enter
wait_for "Stratified cohort analysis"
wait_gone "exposed ill (a)"
keys BSpace
wait_for "exposed ill (a)"
wait_gone "Stratified cohort analysis"
keys Escape
wait_gone "exposed ill (a)"
wait_for "Attack rates"

# F1 on the chart screen: the charts topic, then the chart again.
keys M-g
wait_for "Press Enter to return"
keys F1
wait_for "The Graph button of an analysis window"
keys Escape
wait_gone "The Graph button of an analysis window"
wait_for "Press Enter to return"
keys Enter
wait_gone "Press Enter to return"
wait_for "Attack rates"

# F1 on a highlighted menu item: Options › Settings, the confidence level.
keys M-o
wait_for "Settings..."
keys Down
keys F1
wait_for "Confidence level (alpha risk)"
keys Escape
wait_gone "Confidence level (alpha risk)"
keys Escape
wait_gone "Settings..."
wait_for "Attack rates"

# F1 in the settings dialog (F9) opens the same topic.
keys F9
wait_for "Alpha risk"
keys F1
wait_for "Confidence level (alpha risk)"
keys Escape
wait_gone "Confidence level (alpha risk)"
keys Escape
wait_gone "Alpha risk"
wait_for "Attack rates"

# Options › Language › Français.
keys M-o
wait_for "Language"
keys l
wait_for "Français"
keys f
wait_for "Enquêtes"
# The window open keeps its English texts, and the switch says so.
wait_for "Ces fenêtres gardent les textes"
keys Enter
wait_gone "Ces fenêtres gardent les textes"

# The same window, its help now in French.
keys F1
wait_for "Tableau 2 × 2 de cohorte"
wait_for "exposés malades (a)"
keys Tab Enter
wait_for "Analyse stratifiée de cohorte"
keys BSpace
wait_for "exposés malades (a)"
keys Escape
wait_gone "exposés malades (a)"
echo "1 passed, 0 failed"
