#!/usr/bin/env bash
# The files of kestravo chart as the tools a user has open them: a PNG of
# the asked size; an SVG that parses as XML, whose labels are <text>
# elements in the language asked; a PDF of one page of the asked size in
# points whose text can be extracted; the screen style kept on request; and
# the refusals of a wrong style, size or file name.
# Usage: chart_files_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
chart() { "$program" chart "$@" 2>"$work/err" || fail "kestravo chart $*: $(cat "$work/err")"; }

# PNG: width and height from the IHDR chunk.
png_size() { python3 -c 'import struct,sys; b=open(sys.argv[1],"rb").read(24); assert b[:8]==b"\x89PNG\r\n\x1a\n"; print("%dx%d" % struct.unpack(">II", b[16:24]))' "$1"; }
chart cohort 10 90 5 95 --out "$work/c.png"
[[ $(png_size "$work/c.png") == 1500x1000 ]] || fail "default PNG is $(png_size "$work/c.png")"
chart cohort-strata 10,90,5,95 20,80,10,90 15,85,5,95 --out "$work/s.PNG" --size 800x600
[[ $(png_size "$work/s.PNG") == 800x600 ]] || fail "--size 800x600 PNG is $(png_size "$work/s.PNG")"

# SVG: every text of the chart an element, found whole.
svg_texts() { python3 -c '
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.get("width"), root.get("height"))
for t in root.iter("{http://www.w3.org/2000/svg}text"): print(t.text)' "$1"; }
chart cohort 10 90 5 95 --out "$work/c.svg"
texts=$(svg_texts "$work/c.svg")
for want in "1500pt 1000pt" "Cohort study, two-by-two table" "Relative risk" "2.00 (0.71, 5.64)" \
            "5.00 (-2.27, 12.27)" "50.0% (-41.1%, 82.3%)" "Point estimates and 95% confidence limits"; do
  grep -qxF -- "$want" <<< "$texts" || fail "c.svg has no text \"$want\": $texts"
done
chart rxc 10,20,30 15,25,5 --out "$work/t.svg" --lang fra --size 600x400
texts=$(svg_texts "$work/t.svg")
for want in "600pt 400pt" "Ligne 1" "Colonne :" "30"; do
  grep -qxF -- "$want" <<< "$texts" || fail "t.svg has no text \"$want\": $texts"
done
# The screen style keeps the screen's blue background; the report's is white.
# (The first element drawn, after the definitions, is the cleared page.)
grep -m1 '^<rect' "$work/c.svg" | grep -q 'fill="#FFFFFF"' || fail "the report style's page is not white"
chart cohort 10 90 5 95 --out "$work/screen.svg" --style screen
grep -m1 '^<rect' "$work/screen.svg" | grep -q 'fill="#0000AA"' || fail "--style screen is not the screen's look"

# PDF: one page, 7 x 4.7 inches by default, the asked points otherwise.
chart cohort 10 90 5 95 --out "$work/c.pdf"
info=$(pdfinfo "$work/c.pdf")
grep -q '^Pages: *1$' <<< "$info" || fail "c.pdf: $info"
grep -q '^Page size: *504 x 338.4 pts' <<< "$info" || fail "c.pdf is not 7 x 4.7 inches: $info"
pdftotext "$work/c.pdf" - | grep -q "Relative risk" || fail "c.pdf has no extractable text"
chart means 12.5,4,20 14.1,5.2,25 13,3.5,18 --out "$work/m.pdf" --size 600x400
# A sample size has its curve in the report style only.
chart ss-cohort 5 2 10 --out "$work/ss.svg"
grep -qxF "2.00: 726" <<< "$(svg_texts "$work/ss.svg")" || fail "ss.svg does not mark the size asked"
grep -q '^Page size: *600 x 400 pts' <<< "$(pdfinfo "$work/m.pdf")" || fail "m.pdf is not 600 x 400 points"

# Refusals: exit 2, the reason named, no file left.
refused() {
  local want=$1; shift
  set +e
  "$program" "$@" >/dev/null 2>"$work/err"
  local code=$?
  set -e
  [[ $code == 2 ]] || fail "$* exited $code"
  grep -qF -- "$want" "$work/err" || fail "$*: $(cat "$work/err")"
}
refused "--style takes report or screen" chart cohort 10 90 5 95 --out "$work/x.png" --style fancy
refused "--size takes WIDTHxHEIGHT" chart cohort 10 90 5 95 --out "$work/x.png" --size 5x5
refused "--size takes WIDTHxHEIGHT" chart cohort 10 90 5 95 --out "$work/x.png" --size 800
refused "--size takes WIDTHxHEIGHT" chart cohort 10 90 5 95 --out "$work/x.png" --size 20000x100
refused "ending in .png, .svg or .pdf" chart cohort 10 90 5 95 --out "$work/x.bmp"
refused "--style and --size belong to chart" run cohort 10 90 5 95 --style screen
refused "drawn in the report style only" chart ss-cohort 5 2 10 --out "$work/x.png" --style screen
refused "fisher has no chart" chart fisher 1 2 3 4 --out "$work/x.png"
[[ ! -e "$work/x.png" ]] || fail "a refused chart left a file"
echo "chart files: ok"
