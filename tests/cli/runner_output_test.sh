#!/usr/bin/env bash
# The runner as a script meets it: output that cannot be written is a
# failure (exit 1), not a report; a hostile language file in the current
# directory cannot reach the terminal; a refusal under --json is JSON.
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

# A language file in the current directory with every key, whose texts hold
# escape sequences and invalid UTF-8.
cp "$(dirname "$program")/KESTENG.RES" "$work/KESTENG.RES"
printf '393\tCohort \033]0;pwned\007\033[2J study \xff\n' >> "$work/KESTENG.RES"
cd "$work"
"$program" run cohort 10 90 5 95 > text.out
"$program" run cohort 10 90 5 95 --json > json.out
for f in text.out json.out; do
  ! grep -q $'\033' "$f" || fail "an escape sequence reached $f"
  iconv -f UTF-8 -t UTF-8 "$f" > /dev/null || fail "$f is not valid UTF-8"
done
grep -q "Cohort ]0;pwned\[2J study" text.out || fail "the title lost more than its controls: $(head -3 text.out)"
echo "ok"
