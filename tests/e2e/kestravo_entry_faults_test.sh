#!/usr/bin/env bash
# A new user in French types a decimal comma and values out of range:
# Effectif, Taille d'échantillon, Enquête de prévalence with 25000, 5, 30
# and a design effect typed "1,5" (read as 1.5: about 478 subjects, not
# 4779); the binomial window with 100 as the expected percentage and Alt-C
# (the range message, no report); the vaccine efficacy window left by Esc
# with 995 in a field (it closes, with no message).
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

e2e_start 80 25 "$program"
open_menu M-o
keys l
keys f
wait_for "Enquêtes  Comparaisons"

keys M-f
wait_for "Taille d'échantillon  ►"
keys Enter
wait_for "Enquête de prévalence"
keys Enter
wait_for "Taille d'échantillon, Enquête de prévalence ═"
keys 25000 Tab 5 Tab 30 Tab 1,5
wait_for "Effet de plan            1,5 "
keys M-c
wait_for_at_end "Taille d'échantillon               :       478"
screen_text | grep -qF "Effet de plan                      :       1,5" || fail "the design effect is not 1,5"
keys Escape
wait_for "L'abandonner ?"
keys Enter  # Oui
wait_gone "Enquête de prévalence ═"

keys M-p
wait_for "Probabilités binomiales"
keys b
wait_for "Pourcentage attendu"
keys Tab Tab 100 M-c
wait_for "Valeurs admises : de 0,00 à 99,99"
keys Enter
wait_gone "Valeurs admises"
screen_text | grep -qF "Probabilités binomiales" || fail "the binomial window closed"
# No report was written: the pane holds no title line.
screen_text | grep -qE "[│║] Probabilités binomiales" && fail "a report was written"
keys Escape
wait_gone "Probabilités binomiales"

keys M-d
wait_for "Efficacité vaccinale  ►"
keys Down Down Enter
wait_for "Méthode de dépistage"
keys Enter
wait_for "% de vaccinés parmi les cas (PCV)"
keys Tab 995
wait_for "(PCV)    995"
keys Escape
wait_gone "Efficacité vaccinale ═"
screen_text | grep -qF "Valeurs admises" && fail "a range message came up"
exit 0
