#!/usr/bin/env bash
# The runner as a script meets it: output that cannot be written is a
# failure (exit 1), not a report; a hostile language file in the current
# directory cannot reach the terminal; a refusal under --json is JSON; the
# calculator's keys, plain refusals, --prevalence, the list's order and the
# numbers of --csv.
# Usage: runner_output_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
set +e
"$program" run cohort 10 90 5 95 >/dev/full 2>/dev/null
[[ $? == 1 ]] || fail "/dev/full as output did not exit 1"
"$program" run cohort 10 90 5 95 >&- 2>/dev/null
[[ $? == 1 ]] || fail "a closed output did not exit 1"
(ulimit -f 1; "$program" run cohort 10 90 5 95 --json >"$work/cut.json" 2>/dev/null)
[[ $? == 1 ]] || fail "a file-size limit did not exit 1"
# A refusal under --json is a JSON object on the output too.
out=$("$program" run cohort 1 2 3 --json 2>/dev/null)
[[ $? == 2 ]] || fail "a refusal did not exit 2"
set -e
grep -q '^{"error": "kestravo: cohort takes 4 values' <<< "$out" || fail "no JSON error: $out"
grep -q '"exit_code": 2}' <<< "$out" || fail "no exit code in the JSON error: $out"

# The calculator's keys end with "=", a character that is no key and the
# calculator's error are refused.
[[ $("$program" run calc "2*3+4") == 10 ]] || fail "calc 2*3+4"
set +e
for keys in "2^3" "2*(3+4)" "abc" "1/0"; do
  err=$("$program" run calc "$keys" 2>&1 >/dev/null)
  [[ $? == 2 ]] || fail "calc $keys did not exit 2"
  [[ $err == "kestravo: calc: "* ]] || fail "calc $keys: $err"
done
# Refusals say what is wrong, once, and plainly.
err=$("$program" run random-sample 999999 1 999999999 --seed 5 2>&1)
[[ $err == 'kestravo: random-sample: count (how many values) must be a whole number from 1 to 9999, not "999999"' ]] ||
  fail "random-sample: $err"
err=$("$program" run kappa 2>&1 | head -1)
[[ $err == "kestravo: kappa takes 2 to 6 rows (each as many values as rows, of a,b,c,d,e,f); it was given no row:" ]] ||
  fail "kappa: $err"
set -e
# The prevalence as an option and as the fifth value.
[[ $("$program" run screening 10 2 3 40 --prevalence 2) == $("$program" run screening 10 2 3 40 2) ]] ||
  fail "--prevalence 2 and the fifth value differ"
"$program" run screening 10 2 3 40 --prevalence 2 | grep -q "at a prevalence of 2.00%" || fail "no predictive values at 2%"
# The list follows the menus; CSV numbers are the shortest that read back.
[[ $("$program" list | head -1) == "# Surveys / Proportions" ]] || fail "list: $("$program" list | head -1)"
printf '1,5,1,5\n' | "$program" run cohort --input - --csv | grep -q ',16.666666666666668,' ||
  fail "CSV numbers are not the shortest that read back"

# A language file in the current directory with every key, whose texts hold
# escape sequences and invalid UTF-8.
cp "$(dirname "$program")/KESTENG.RES" "$work/KESTENG.RES"
printf '393\tCohort \033]0;pwned\007\033[2J study \xff\n' >> "$work/KESTENG.RES"
cd "$work"
"$program" run cohort 10 90 5 95 > text.out
"$program" run cohort 10 90 5 95 --json > json.out
# A batch makes its results safe on the threads that compute them.
printf '10,90,5,95\n4,996,40,960\n' | "$program" run cohort --input - --jobs 2 > batch.out
for f in text.out json.out batch.out; do
  ! grep -q $'\033' "$f" || fail "an escape sequence reached $f"
  iconv -f UTF-8 -t UTF-8 "$f" > /dev/null || fail "$f is not valid UTF-8"
done
grep -q "Cohort ]0;pwned\[2J study" text.out || fail "the title lost more than its controls: $(head -3 text.out)"
echo "ok"
