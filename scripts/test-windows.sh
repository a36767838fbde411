#!/usr/bin/env bash
# Cross-builds quorvel-cli.exe and the About window's system layer for 64-bit Windows with
# MinGW-w64 (preset windows), packs the zip for Windows users, builds the zip a second time
# in another folder without the compiler cache and compares the two byte for byte, and runs
# the Windows tests under wine in a throwaway prefix without a display: the system layer
# against wine's registry, and quorvel-cli.exe against the Linux build's quorvel-cli.
# Usage: scripts/test-windows.sh [LINUX_BUILD_DIR]   (default: build, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage.sh
linux_cli=$(realpath "${1:-build}")/cli/quorvel-cli
build=build-windows
again=build-windows-again

wine=$(command -v /usr/lib/wine/wine64 wine64 | head -n 1 || true)
missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
[[ -n "$wine" ]] || missing+=(wine64)
[[ -f /usr/src/googletest/googletest/CMakeLists.txt ]] || missing+=(googletest)
command -v python3 >/dev/null || missing+=(python3)
((${#missing[@]} == 0)) ||
    skip_stage Windows "not installed: ${missing[*]} (scripts/install-deps.sh windows installs them)"
[[ -x "$linux_cli" ]] || { echo "== Windows: no Linux quorvel-cli at $linux_cli"; exit 1; }

echo "== Windows: MinGW-w64 build in $build"
cmake --preset windows -DQUORVEL_LINUX_CLI="$linux_cli" >/dev/null
cmake --build --preset windows

echo "-- the same zip from a second build in $again"
cmake --preset windows -B "$again" -DQUORVEL_BUILD_TESTS=OFF >/dev/null
CCACHE_DISABLE=1 cmake --build "$again" --target windows_zip >/dev/null
zip_name=$(basename "$build"/quorvel-cli-*-windows-x64.zip)
for file in "$zip_name" "packaging/windows/${zip_name%.zip}/quorvel-cli.exe"; do
    cmp "$build/$file" "$again/$file" || { echo "== Windows: two builds differ in $file"; exit 1; }
done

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
QUORVEL_THROWAWAY_REGISTRY=1 ctest --preset windows -j"$(nproc)"
echo "== Windows: passed ($build/$zip_name, the same from two builds)"
