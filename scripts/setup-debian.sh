#!/usr/bin/env bash
# Installs the Debian packages Kestravo needs to build, run and be tested,
# skipping the ones already present. Usage: setup-debian.sh [--tests|--fuzz|--fixtures]
# (--fixtures: what tests/linelist/make_outbreak.R, make_outbreak_xlsx.py,
# make_onset_dates.R and make_onset_dates_xlsx.py need to write the
# line-list fixtures again; the tests read the committed ones.)
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libncurses-dev
          libcairo2-dev fonts-dejavu-core libreadstat-dev libzip-dev libexpat1-dev)
if [[ "${1:-}" == "--tests" ]]; then
  # x11-utils brings luit and locales the one-byte French and Spanish
  # locales, for the end-to-end test on an ISO-8859-1 terminal.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev tmux python3 poppler-utils parallel
             python3-jsonschema x11-utils locales)
fi
if [[ "${1:-}" == "--fixtures" ]]; then
  packages+=(r-base-core r-cran-haven python3-openpyxl)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# The ISO-8859-1 locales the terminal tests run the program in, made where
# they are missing (this needs root; the tests skip without them).
if [[ "${1:-}" == "--tests" ]]; then
  for name in fr_FR es_ES; do
    locale -a 2>/dev/null | grep -qix "$name.iso88591" && continue
    $sudo localedef -i "$name" -f ISO-8859-1 "$name.ISO-8859-1" || echo "Could not make the locale $name.ISO-8859-1"
  done
fi
