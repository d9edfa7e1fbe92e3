#!/usr/bin/env bash
# A batch through the real program as a pipeline meets it: each result is
# read before the next line is written; input that is no batch is refused;
# a bad line is told and the rest go on; a batch split by GNU parallel into
# chunks gives, joined by line number, the output of one run.
# Usage: runner_batch_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A writer that pauses between lines: the result of a line must be readable
# while the next one is still to come (5 s, far beyond the flush).
for options in "--csv" "--json" "--csv --jobs 4"; do
  coproc batch { exec "$program" run cohort --input - $options 2>/dev/null; }
  echo "10,90,5,95" >&"${batch[1]}"
  [[ $options == --csv* ]] && { read -t 5 -r header <&"${batch[0]}" || fail "$options: no header before the first line"; }
  read -t 5 -r first <&"${batch[0]}" || fail "$options: no result of line 1 before line 2 was written"
  [[ $first == 1,10,90,5,95,* || $first == '{"line": 1, '* ]] || fail "$options: line 1 gave $first"
  echo "1,x,3,4" >&"${batch[1]}"
  read -t 5 -r second <&"${batch[0]}" || fail "$options: no row for the refused line 2"
  [[ $second == 2,1,x,3,4,* || $second == '{"line": 2, "error": '* ]] || fail "$options: line 2 gave $second"
  exec {batch[1]}>&-
  status=0
  wait "$batch_PID" || status=$?
  [[ $status == 2 ]] || fail "$options: a refused line did not exit 2 ($status)"
done

# Input that is no batch: exit 1 with the reason, nothing read.
set +e
for input in "$work" /dev/zero; do
  err=$("$program" run cohort --input "$input" 2>&1 >/dev/null)
  [[ $? == 1 ]] || fail "--input $input did not exit 1"
  grep -q "cannot read $input: is a" <<< "$err" || fail "--input $input: $err"
done
err=$("$program" run cohort --input - < /dev/zero 2>&1 >/dev/null)
[[ $? == 1 ]] || fail "/dev/zero as standard input did not exit 1"
set -e
# /dev/null is an empty batch: the CSV header alone.
[[ $("$program" run cohort --input /dev/null --csv | wc -l) == 1 ]] || fail "/dev/null is not an empty batch"
# A line of 2 MB holding no line end, a NUL byte, then a good line: two bad
# lines, told with their numbers, and the good one computed.
{ head -c 2000000 /dev/zero | tr '\0' '1'; printf '\n10,90,\0,95\n10,90,5,95\n'; } > "$work/bad.csv"
set +e
out=$("$program" run cohort --input "$work/bad.csv" --json 2>"$work/bad.err")
[[ $? == 2 ]] || fail "bad lines did not exit 2"
set -e
[[ $(sed -n 1p <<< "$out") == '{"line": 1, "error": "the line is longer than 1 MiB", "exit_code": 2}' ]] ||
  fail "line 1: $(sed -n 1p <<< "$out" | head -c 200)"
[[ $(sed -n 2p <<< "$out") == '{"line": 2, "error": "the line holds a NUL byte", "exit_code": 2}' ]] ||
  fail "line 2: $(sed -n 2p <<< "$out")"
[[ $(sed -n 3p <<< "$out") == '{"line": 3, "analysis": "cohort", '* ]] || fail "line 3 was not computed"
grep -q "^kestravo: line 2: the line holds a NUL byte$" "$work/bad.err" || fail "$(cat "$work/bad.err")"
# A JSON error object is one line that ends with a line feed.
"$program" run cohort 1 2 3 --json 2>/dev/null > "$work/error.json" || true
[[ $(tail -c 1 "$work/error.json" | od -An -c | tr -d ' ') == '\n' && $(wc -l < "$work/error.json") == 1 ]] ||
  fail "the JSON error is not one line ending with a line feed"

# 100 000 lines, a few refused, in one run and in chunks of 7 000 lines
# through GNU parallel, each chunk told the number of its first line. The
# chi-square probability keeps the work per line small (a cohort table runs
# its exact tests), so the test measures the batch, not the analysis.
awk 'BEGIN { print "x,df"; for (i = 0; i < 100000; i++)
  if (i % 9973 == 5) print "1,x"; else print (i % 997) / 10 "," 1 + i % 250 }' \
  > "$work/tables.csv"
set +e
"$program" run chi2-prob --input "$work/tables.csv" --csv --jobs 0 > "$work/one.csv" 2>/dev/null
[[ $? == 2 ]] || fail "the whole batch did not exit 2"
tail -n +2 "$work/tables.csv" |
  parallel --will-cite --pipe -N 7000 -j 4 "$program" run chi2-prob --input - --csv --first-line '$(( ({#} - 1) * 7000 + 2 ))' \
  > "$work/chunks.csv" 2>/dev/null
# parallel exits with the number of chunks that failed, each exit code 2.
[[ $? == 11 ]] || fail "not 11 chunks with a refused line"
set -e
[[ $(wc -l < "$work/one.csv") == 100001 ]] || fail "one run wrote $(wc -l < "$work/one.csv") lines"
header=$(head -1 "$work/one.csv")
# Every chunk writes the header; the rows, joined by line number, are the same.
[[ $(grep -cxF "$header" "$work/chunks.csv") == 15 ]] || fail "not one header per chunk"
grep -vxF "$header" "$work/chunks.csv" | sort -t, -k1,1n > "$work/joined.csv"
tail -n +2 "$work/one.csv" | cmp - "$work/joined.csv" || fail "the chunks joined by line number differ from one run"
echo "ok"
