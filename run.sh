#!/usr/bin/env bash
# Builds the calculator in build/ and starts it. Installs the missing Debian packages that
# the two programs, their icons and manual pages need first; afterwards `cmake --install
# build` and `cpack -G DEB` in build/ find everything they install.
set -euo pipefail
cd "$(dirname "$0")"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Start the calculator"
    echo "on a virtual display with:"
    command -v xvfb-run >/dev/null || echo "    sudo apt-get install xvfb xauth"
    echo "    xvfb-run -s '-screen 0 1280x800x24' ./run.sh"
    exit 1
fi

scripts/install-deps.sh calculator
cmake --preset calculator
cmake --build --preset calculator
exec ./build/ui/quorvel "$@"
