#!/usr/bin/env bash
# Builds the Debian package from the build directory, unpacks it into a
# scratch root with dpkg -x, and runs the installed program from another
# directory with nothing but the installed files: the runner, the list,
# the manual page and the completion.
# Usage: package_install_test.sh BUILD_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/kestravo_*.deb)
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb --field "$deb" Depends | grep -q libncursesw || { echo "no ncursesw dependency"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q libcairo2 || { echo "no cairo dependency"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q fonts-dejavu-core || { echo "no font dependency"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q libreadstat || { echo "no ReadStat dependency"; exit 1; }

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/kestravo usr/share/kestravo/KESTENG.RES usr/share/kestravo/KESTFRA.HLP \
         usr/share/kestravo/schemas/cohort.schema.json usr/share/kestravo/schemas/kappa.schema.json \
         usr/share/man/man1/kestravo.1.gz usr/share/bash-completion/completions/kestravo; do
  [[ -e "$root/$f" ]] || { echo "missing from the package: $f"; exit 1; }
done

# From an empty directory, with a PATH that holds no language file.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
export PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
out=$("$root/usr/bin/kestravo" run cohort 10 90 5 95)
grep -q "2.00" <<< "$out" || { echo "unexpected report:"; echo "$out"; exit 1; }
# The list read whole first: grep -q leaving early would end the program
# with SIGPIPE, which pipefail counts as a failure.
list=$("$root/usr/bin/kestravo" list)
grep -q '^cohort ' <<< "$list" || { echo "list lacks cohort"; exit 1; }
# The installed schema is the program's own.
cmp <("$root/usr/bin/kestravo" schema cohort) "$root/usr/share/kestravo/schemas/cohort.schema.json" ||
  { echo "the installed schema of cohort is not the program's"; exit 1; }
"$root/usr/bin/kestravo" chart cohort 10 90 5 95 --out chart.png || { echo "no chart from the package"; exit 1; }
[[ $(head -c 8 chart.png | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || { echo "chart.png is not a PNG"; exit 1; }
# The chart writer is a module of the package, loaded from beside the program.
"$root/usr/bin/kestravo" chart cohort 10 90 5 95 --out chart.svg
grep -q '<svg' chart.svg || { echo "no chart from the installed program"; exit 1; }
# The screen's and the data sets' libraries are the modules' own: the
# program that every `kestravo run` starts does not load them.
needed=$(readelf -d "$root/usr/bin/kestravo" | grep NEEDED)
if grep -E 'ncurses|tinfo|readstat|zip|expat' <<< "$needed"; then
  echo "the program itself needs the libraries of its modules"; exit 1
fi
for f in usr/lib/kestravo/kestravo-terminal.so usr/lib/kestravo/kestravo-datasets.so; do
  [[ -e "$root/$f" ]] || { echo "missing from the package: $f"; exit 1; }
done
# The full-screen program finds its terminal module, and so gets as far as
# finding that there is no terminal here.
screen=$("$root/usr/bin/kestravo" < /dev/null 2>&1 || true)
grep -q 'needs a terminal' <<< "$screen" || { echo "the installed full-screen program did not start:"; echo "$screen"; exit 1; }
# The data-set readers are a module of the package, loaded from beside the program.
tabulated=$("$root/usr/bin/kestravo" tabulate "$source_dir/tests/linelist/data/outbreak.dta")
grep -q '300 rows' <<< "$tabulated" || { echo "the installed program did not read a Stata file:"; echo "$tabulated"; exit 1; }
zcat "$root/usr/share/man/man1/kestravo.1.gz" | grep -q '^\.TH KESTRAVO 1' || { echo "bad manual page"; exit 1; }
bash -n "$root/usr/share/bash-completion/completions/kestravo"
echo "package ok: $(basename "$deb")"
