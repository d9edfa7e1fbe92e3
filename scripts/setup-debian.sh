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
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev tmux python3 poppler-utils parallel
             python3-jsonschema)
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
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
