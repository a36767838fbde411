#!/usr/bin/env bash
# Cross-builds quorvel-cli.exe and the About window's system layer for 64-bit Windows with
# MinGW-w64, packs the zip for Windows users, and runs the Windows tests under wine in a
# throwaway prefix without a display: the system layer against wine's registry, and
# quorvel-cli.exe against the Linux build's quorvel-cli.
# Usage: scripts/test-windows.sh [LINUX_BUILD_DIR]   (default: build, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
linux_cli=$(realpath "${1:-build}")/cli/quorvel-cli
build=build-windows

wine=$(command -v /usr/lib/wine/wine64 wine64 | head -n 1 || true)
missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
[[ -n "$wine" ]] || missing+=(wine64)
[[ -f /usr/src/googletest/googletest/CMakeLists.txt ]] || missing+=(googletest)
command -v python3 >/dev/null || missing+=(python3)
if ((${#missing[@]})); then
    echo "== Windows: SKIPPED, not installed: ${missing[*]} (scripts/install-deps.sh --windows installs them)"
    exit 0
fi
[[ -x "$linux_cli" ]] || { echo "== Windows: no Linux quorvel-cli at $linux_cli"; exit 1; }

echo "== Windows: MinGW-w64 build in $build"
cmake -S . -B "$build" -G Ninja --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVEL_BUILD_UI=OFF -DQUORVEL_BUILD_TESTS=ON -DQUORVEL_BUILD_BENCH=OFF \
    -DQUORVEL_BUILD_FUZZ=OFF -DQUORVEL_LINUX_CLI="$linux_cli" >/dev/null
cmake --build "$build"
cmake --build "$build" --target windows_zip

# A fresh prefix with no display and without the Mono and Gecko installers.
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= WAYLAND_DISPLAY=
wineserver=$(dirname "$wine")/wineserver
[[ -x "$wineserver" ]] || wineserver=wineserver
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
echo "-- wine prefix $WINEPREFIX"
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w

# The system-layer test rewrites keys below HKEY_LOCAL_MACHINE; this prefix is made for it.
QUORVEL_THROWAWAY_REGISTRY=1 ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
echo "== Windows: passed ($(ls "$build"/quorvel-cli-*-windows-x64.zip))"
