#!/usr/bin/env bash
# Builds everything and runs every test: the test suite, the Debian package and its checks,
# the Windows build under wine, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target. Installs missing Debian
# packages first.
#   QUORVEL_FUZZ_SECONDS   seconds per fuzz target (default 60; 0 skips fuzzing)
#   QUORVEL_PACKAGE=0      skips the Debian package
#   QUORVEL_WINDOWS=0      skips the Windows build and its tests under wine
#   QUORVEL_SANITIZERS=0   skips the sanitizer build
set -euo pipefail
cd "$(dirname "$0")"

stages=()
[[ "${QUORVEL_PACKAGE:-1}" != 0 ]] && stages+=(--package)
[[ "${QUORVEL_WINDOWS:-1}" != 0 ]] && stages+=(--windows)
scripts/install-deps.sh "${stages[@]}"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Test suite"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVEL_BUILD_UI=ON -DQUORVEL_BUILD_TESTS=ON -DQUORVEL_BUILD_BENCH=ON -DQUORVEL_BUILD_FUZZ=OFF
cmake --build build
ctest --test-dir build --output-on-failure -j"$jobs"

if [[ "${QUORVEL_PACKAGE:-1}" != 0 ]]; then
    scripts/test-package.sh build
else
    echo "== Package: SKIPPED (QUORVEL_PACKAGE=0)"
fi

if [[ "${QUORVEL_WINDOWS:-1}" != 0 ]]; then
    scripts/test-windows.sh build
else
    echo "== Windows: SKIPPED (QUORVEL_WINDOWS=0)"
fi

if [[ "${QUORVEL_SANITIZERS:-1}" != 0 ]]; then
    echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    cmake --build build-asan
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-asan --output-on-failure -j"$jobs"
fi

fuzz_seconds=${QUORVEL_FUZZ_SECONDS:-60}
if [[ "$fuzz_seconds" != 0 ]] && command -v clang++ >/dev/null; then
    echo "== Fuzzing, ${fuzz_seconds} s per target"
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DQUORVEL_BUILD_FUZZ=ON -DQUORVEL_BUILD_UI=OFF -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
    cmake --build build-fuzz
    scripts/run-fuzzers.sh build-fuzz "$fuzz_seconds"
fi
echo "All tests passed."
