#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; only what is missing.
#   install-deps.sh           what the program needs to build and run
#   install-deps.sh --test    also what the tests and fuzzers need
#   install-deps.sh --bench   also what the benchmark of the installed program needs (bench_aussen)
#   install-deps.sh --list [--test] [--bench]   prints the list, installs nothing
set -euo pipefail
# Installed without recommended packages, so every package the configure step or a test finds must be
# here or in the Depends of one that is (scripts/check-install-list.sh proves it after configuring).
PACKAGES=(cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-serialport-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-tools-dev
    qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev libjpeg-dev zlib1g-dev
    fonts-liberation fonts-dejavu-core)
TEST_PACKAGES=(clang libclang-rt-14-dev poppler-utils)
BENCH_PACKAGES=(xvfb libxtst-dev libxdamage-dev)

list=false test=false bench=false
for a in "$@"; do
    case "$a" in
        --list) list=true ;;
        --test) test=true ;;
        --bench) bench=true ;;
        *) echo "unknown option: $a" >&2; exit 2 ;;
    esac
done
$test && PACKAGES+=("${TEST_PACKAGES[@]}")
$bench && PACKAGES+=("${BENCH_PACKAGES[@]}")
if $list; then
    printf '%s\n' "${PACKAGES[@]}"
    exit 0
fi

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
