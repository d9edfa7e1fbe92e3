#!/usr/bin/env bash
# A new user computes the cohort table 45 15 10 50, reads the report to its
# end (its Methods block), prints it to a printer port that is a file and
# finds the printout opening with its header: Kestravo and its version, the
# date and time, the title, the level and the command line that gives the
# same report again. Computed and printed once more, the printout holds both
# reports, each after its header.
program=$1
source "$(dirname "$0")/tmux_session.sh"
e2e_begin

settings_with_file_port

e2e_start 80 25 "$program"
open_cohort_table
for count in 45 15 10 50; do keys "$count" Tab; done
keys Enter
wait_for_at_end "  Odds ratio: logit limits (Woolf 1955)"
in_report "Methods" || fail "no Methods block at the end of the report"
in_report "  Relative risk: Taylor-series limits (Katz et al.," || fail "the risk ratio's method is not named"

keys F5
confirm_printout
wait_printout
printout_in_crlf
head -n 1 "$printer" | grep -qE $'^Kestravo [0-9]+\\.[0-9]+\\.[0-9]+, computed [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\r$' ||
  fail "the printout does not open with its header: $(head -n 1 "$printer" | cat -A)"
[[ $(sed -n 2,4p "$printer" | tr -d '\r') == $'Cohort study, two-by-two table\nConfidence level: 95%\nkestravo run cohort 45 15 10 50 --conf 95' ]] ||
  fail "the header is not title, level and command line: $(sed -n 2,4p "$printer" | cat -A)"

# The header's command line prints the report the printout holds.
command=$(sed -n 4p "$printer" | tr -d '\r')
read -r -a words <<<"$command"
"$program" "${words[@]:1}" >"$E2E_HOME/rerun.txt" || fail "$command failed"
tail -n +5 "$printer" | tr -d '\r' | sed '$d' >"$E2E_HOME/printed.txt"
diff "$E2E_HOME/rerun.txt" "$E2E_HOME/printed.txt" >&2 || fail "$command does not give the printed report"

# Again: the pane holds two reports; the second printout gives both, the
# second after a blank line and its own header.
keys M-c
wait_for_at_end "  Odds ratio: logit limits (Woolf 1955)"
: >"$printer"
keys F5
confirm_printout
wait_printout
[[ $(grep -c "^kestravo run cohort 45 15 10 50 --conf 95" "$printer") == 2 ]] ||
  fail "the second printout does not hold two headed reports: $(cat -A "$printer")"
grep -B1 -A0 "^Kestravo " "$printer" | sed -n 2,4p | tr -d '\r' | grep -q '^$' ||
  fail "no blank line before the second header: $(cat -A "$printer")"

keys Escape
keys F10
status=$(wait_exit)
[[ "$status" == 0 ]] || fail "exit status $status"
echo "ok"
