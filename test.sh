#!/usr/bin/env bash
# Builds everything and runs every test, stage by stage, each in the CMake preset of its name
# (CMakePresets.json): the format check, the test suite (workflow preset default), the Debian
# package and its checks, the Windows build under wine, the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the tests labelled threads under ThreadSanitizer, and a short run
# of each fuzz target. Installs missing Debian packages first. A stage whose tools are missing
# is skipped; under CI=true it fails the run instead.
#   QUORVEL_FORMAT=0       skips the format check
#   QUORVEL_PACKAGE=0      skips the Debian package
#   QUORVEL_WINDOWS=0      skips the Windows build and its tests under wine
#   QUORVEL_SANITIZERS=0   skips the AddressSanitizer and UndefinedBehaviorSanitizer build
#   QUORVEL_TSAN=0         skips the ThreadSanitizer build
#   QUORVEL_LARGE=1        also runs the tests labelled large (several minutes each)
#   QUORVEL_FUZZ_SECONDS   seconds per fuzz target (default 60; 0 skips fuzzing)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/stage.sh

# enabled NAME VARIABLE: whether the stage runs; says so when it is turned off.
enabled() {
    [[ "${!2:-1}" != 0 ]] && return 0
    echo "== $1: SKIPPED ($2=0)"
    return 1
}

sets=(calculator tests)
[[ "${QUORVEL_PACKAGE:-1}" != 0 ]] && sets+=(package)
[[ "${QUORVEL_WINDOWS:-1}" != 0 ]] && sets+=(windows)
scripts/install-deps.sh "${sets[@]}"
export QT_QPA_PLATFORM=offscreen
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

if enabled Format QUORVEL_FORMAT; then
    (
        command -v clang-format >/dev/null || skip_stage Format "clang-format is not installed"
        echo "== Format"
        scripts/check-format.sh
    )
fi

echo "== Test suite"
cmake --workflow --preset default
if [[ "${QUORVEL_LARGE:-0}" != 0 ]]; then
    echo "== Tests at the largest sizes (label large)"
    ctest --preset large
fi

if enabled Package QUORVEL_PACKAGE; then
    scripts/test-package.sh build
fi

if enabled Windows QUORVEL_WINDOWS; then
    scripts/test-windows.sh build
fi

if enabled "Sanitizers" QUORVEL_SANITIZERS; then
    echo "== Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake --preset sanitizers
    cmake --build --preset sanitizers
    ctest --preset sanitizers
fi

if enabled ThreadSanitizer QUORVEL_TSAN; then
    echo "== Tests on several threads (label threads) under ThreadSanitizer"
    cmake --preset tsan
    cmake --build --preset tsan
    ctest --preset tsan
fi

fuzz_seconds=${QUORVEL_FUZZ_SECONDS:-60}
if [[ "$fuzz_seconds" == 0 ]]; then
    echo "== Fuzzing: SKIPPED (QUORVEL_FUZZ_SECONDS=0)"
else
    (
        command -v clang++ >/dev/null || skip_stage Fuzzing "clang++ is not installed"
        echo "== Fuzzing, ${fuzz_seconds} s per target"
        cmake --preset fuzz
        cmake --build --preset fuzz
        scripts/run-fuzzers.sh build-fuzz "$fuzz_seconds"
    )
fi
echo "All tests passed."
