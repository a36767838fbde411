#!/usr/bin/env bash
# Builds the calculator and starts it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target quorvel

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."
    echo "Start the calculator on a virtual display with:"
    echo "    xvfb-run -s '-screen 0 1280x800x24' ./build/ui/quorvel"
    exit 1
fi
exec ./build/ui/quorvel "$@"
