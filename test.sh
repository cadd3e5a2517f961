#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests headless.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Fails, naming the package, when the build or the tests use one a clean machine would not get.
./scripts/check-install-list.sh build
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen

# Brief coverage-guided fuzz runs of the device reply parsers (libFuzzer needs clang).
if command -v clang++ >/dev/null 2>&1; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build-fuzz --target fuzz_zavparser fuzz_dwuempfang fuzz_inirundreise fuzz_zavlogleser -j"$(nproc)"
    ctest --test-dir build-fuzz -R "^fuzz_" -j2 --output-on-failure
fi

ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
