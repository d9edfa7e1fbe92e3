#!/usr/bin/env bash
# The program starts without cairo's libraries and loads its cairo module
# only to write a picture: it runs and reports without the module, says so
# clearly when asked for a chart without it, and writes the chart once the
# module is beside it or installed with it.
# Usage: cairo_module_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" PATH=/usr/bin:/bin

if readelf -d "$build/bin/kestravo" | grep -q 'NEEDED.*libcairo'; then
  echo "the program itself needs libcairo"; exit 1
fi

# The program alone, with its language file.
mkdir "$work/alone"
cp "$build/bin/kestravo" "$build/bin/KESTENG.RES" "$work/alone/"
cd "$work/alone"
./kestravo run cohort 10 90 5 95 | grep -q "2.00" || { echo "no report without the module"; exit 1; }
if ./kestravo chart cohort 10 90 5 95 --out chart.png 2> err.txt; then
  # Only an installed module elsewhere on this machine can have served.
  grep -q . err.txt && { cat err.txt; exit 1; }
  echo "note: a module installed on this machine was used"
else
  grep -q "chart.png: cannot load the PNG, SVG and PDF writer kestravo-cairo.so" err.txt ||
    { echo "unclear error:"; cat err.txt; exit 1; }
  [[ ! -e chart.png && ! -e chart.png.part ]] || { echo "a file was left behind"; exit 1; }
fi

# The module beside the program.
cp "$build/bin/kestravo-cairo.so" .
./kestravo chart cohort 10 90 5 95 --out chart.png
[[ $(head -c 8 chart.png | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || { echo "not a PNG"; exit 1; }

# An installation under another root finds the module in its lib directory.
cmake --install "$build" --prefix "$work/root" > "$work/install.log"
module=$(find "$work/root" -name kestravo-cairo.so)
[[ -n "$module" ]] || { echo "the module is not installed"; exit 1; }
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$work/root/bin/kestravo" chart cohort 10 90 5 95 --out chart.svg
grep -q '<svg' chart.svg || { echo "not an SVG"; exit 1; }
echo "cairo module ok"
