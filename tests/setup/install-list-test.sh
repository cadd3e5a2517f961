#!/usr/bin/env bash
# The install-list check must fail, naming the package, for a list that lacks one the configured
# build or the tests use, and pass for the real list.
set -uo pipefail
src="$1" build="$2"
check="$src/scripts/check-install-list.sh"
mapfile -t full < <("$src/scripts/install-deps.sh" --list --test)
fails=0

expect_pass() { # name, list...
    local name="$1"; shift
    if out=$("$check" "$build" "$@" 2>&1); then echo "PASS $name"; else echo "FAIL $name: $out"; fails=1; fi
}
expect_missing() { # package to drop
    local drop="$1" list=() p
    for p in "${full[@]}"; do [ "$p" = "$drop" ] || list+=("$p"); done
    if out=$("$check" "$build" "${list[@]}" 2>&1); then
        echo "FAIL without $drop: the check passed"; fails=1
    elif grep -q "missing from the install list: $drop " <<<"$out"; then
        echo "PASS without $drop: $out"
    else
        echo "FAIL without $drop: not named: $out"; fails=1
    fi
}

expect_pass "real list" "${full[@]}"
# A CMake package configuration (the one a clean machine lacked), a test tool, the fuzzers' compiler.
expect_missing libqt6opengl6-dev
expect_missing qt6-charts-dev
expect_missing poppler-utils
expect_missing clang
# The fuzzers' runtimes: clang's Depends do not bring them.
expect_missing libclang-rt-14-dev
# qt6-base-dev comes with qt6-charts-dev's Depends: leaving it out of the list is fine.
list=(); for p in "${full[@]}"; do [ "$p" = qt6-base-dev ] || list+=("$p"); done
expect_pass "without qt6-base-dev (pulled in by Depends)" "${list[@]}"
exit $fails
