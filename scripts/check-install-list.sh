#!/usr/bin/env bash
# Proves the install list against what a configured build really used: every Debian package that
# owns a CMake package configuration of the configure step (the <Name>_DIR entries of the cache),
# the compiler, build tool and translation compiler, the tools the tests call and the runtimes the
# fuzzers link must be in the list or pulled in by its Depends. A machine that already has a
# package cannot otherwise notice that a clean one would miss it.
#   check-install-list.sh BUILD_DIR            checks the list of install-deps.sh --test
#   check-install-list.sh BUILD_DIR PKG...     checks the given list instead
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: check-install-list.sh BUILD_DIR [PACKAGE...]}"
shift
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "check-install-list: no $cache (configure first)" >&2; exit 2; }
if [ $# -gt 0 ]; then
    packages=("$@")
else
    mapfile -t packages < <("$here/install-deps.sh" --list --test)
fi

# The list and everything its Depends/PreDepends pull in, without recommends (as install-deps.sh).
declare -A covered=()
while read -r name; do
    covered["$name"]=1
done < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances "${packages[@]}" 2>/dev/null \
         | sed -n -e 's/^\([^ <][^ ]*\)$/\1/p' -e 's/^ *|\?\(Pre\)\?Depends: \([^ <][^ ]*\)$/\2/p' \
         | sed 's/:.*//' | sort -u)
for p in "${packages[@]}"; do covered["$p"]=1; done

# Paths to account for: one config file per CMake package, then the tools and the fuzzers' runtimes.
paths=()
while IFS= read -r dir; do
    [ -d "$dir" ] || continue
    f=$(find "$dir" -maxdepth 1 \( -name '*Config.cmake' -o -name '*-config.cmake' \) | sort | head -1)
    [ -n "$f" ] && paths+=("$f")
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=' "$cache" | grep -v '_INCLUDE_DIR:' | cut -d= -f2- \
         | grep -v -- '-NOTFOUND$' | sort -u)
for key in CMAKE_CXX_COMPILER CMAKE_MAKE_PROGRAM CMAKE_COMMAND; do
    p=$(sed -n "s/^$key:[A-Z]*=//p" "$cache")
    [ -n "$p" ] && paths+=("$p")
done
if [ -f "$build/build.ninja" ]; then
    p=$(grep -o '/[^ ]*/lrelease' "$build/build.ninja" | head -1 || true)
    [ -n "$p" ] && paths+=("$p")
fi
# The translation test runs lupdate.
if [ -f "$build/tests/CTestTestfile.cmake" ]; then
    p=$(grep -o '/[^ "]*/lupdate' "$build/tests/CTestTestfile.cmake" | head -1 || true)
    [ -n "$p" ] && paths+=("$p")
fi
for tool in clang++ pdftoppm pdftotext; do
    p=$(command -v "$tool" || true)
    if [ -z "$p" ]; then
        echo "check-install-list: the tests call $tool, which is not installed" >&2
        exit 1
    fi
    paths+=("$p")
done
# The fuzzers link clang's libFuzzer and sanitizer runtimes, which clang's Depends do not pull in.
rtdir=$(clang++ --print-runtime-dir 2>/dev/null || true)
for rt in fuzzer asan ubsan_standalone; do
    p="$rtdir/libclang_rt.$rt-$(uname -m).a"
    if [ -z "$rtdir" ] || [ ! -f "$p" ]; then
        echo "check-install-list: the fuzzers link libclang_rt.$rt, which is not installed" >&2
        exit 1
    fi
    paths+=("$p")
done

# Owner of a path: the path itself, else each step of its symlink chain (alternatives, /usr merge).
# Every path and step is looked up in one dpkg query: each query reads the whole file database.
chain() {
    local p="$1"
    while :; do
        echo "$p"
        [ -L "$p" ] || break
        p=$(cd "$(dirname "$p")" && realpath -s "$(readlink "$p")" 2>/dev/null || readlink -f "$p")
    done
    readlink -f "$1"
}
declare -A owners=()
mapfile -t queried < <(for p in "${paths[@]}"; do chain "$p"; done | sort -u)
while IFS= read -r line; do
    case "$line" in "diversion by "*) continue ;; esac
    file="${line##*: }"
    [ -n "${owners[$file]:-}" ] || owners["$file"]=$(sed 's/:[^:]*: .*//; s/: .*//' <<<"$line")
done < <(dpkg -S "${queried[@]}" 2>/dev/null)
owner() {
    local p
    while IFS= read -r p; do
        [ -n "${owners[$p]:-}" ] && { echo "${owners[$p]}"; return; }
    done < <(chain "$1")
    echo ""
}

failed=0
declare -A seen=()
for p in "${paths[@]}"; do
    o=$(owner "$p")
    if [ -z "$o" ]; then
        echo "check-install-list: $p belongs to no Debian package (a clean machine would not have it)" >&2
        failed=1
        continue
    fi
    [ -n "${seen[$o]:-}" ] && continue
    seen["$o"]=1
    if [ -z "${covered[$o]:-}" ]; then
        echo "check-install-list: missing from the install list: $o (owns $p)" >&2
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "check-install-list: ${#seen[@]} packages used by the build and tests, all in the install list or its Depends"
exit $failed
