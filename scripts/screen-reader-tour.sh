#!/usr/bin/env bash
# Tries the calculator with the Orca screen reader, as a user who listens meets it: on a
# virtual display with a window manager it types two numbers, tabs through every control,
# calculates twice, opens the About window with F1 and closes it, then prints what Orca said.
# A manual check, not part of test.sh; it installs Orca and the tools it drives if missing.
# Usage: scripts/screen-reader-tour.sh [BUILD_DIR]   (default: build, already built)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != --inside ]]; then
    app=$(realpath "${1:-build}")/ui/quorvel
    [[ -x "$app" ]] || { echo "no calculator at $app; build it first"; exit 1; }
    scripts/install-deps.sh -- orca openbox xdotool at-spi2-core dbus-daemon xvfb xauth >/dev/null
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    dbus-run-session -- xvfb-run -a -s '-screen 0 1600x1000x24' "$0" --inside "$app" "$log" \
        2>/dev/null
    # One line per utterance, as Orca would speak it.
    grep -a "SPEECH OUTPUT:" "$log" | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/'[ ]*{.*$//"
    exit 0
fi

app=$2
log=$3
openbox >/dev/null 2>&1 &
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
orca --debug-file="$log" >/dev/null 2>&1 &
sleep 4
"$app" >/dev/null 2>&1 &
sleep 7  # the splash closes itself
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name Quorvel | head -n 1)"
sleep 1

press() {
    xdotool key "$1"
    sleep 1.2  # room for Orca to speak
}
xdotool type --delay 150 "12345"
sleep 1
for _ in $(seq 14); do press Tab; done  # once round the window, back in number 1
press Tab
xdotool type --delay 150 "678"
press Return  # Addition: the words are read out
press Return  # the same words once more
press F1      # the About window
press Tab
press Escape
sleep 1
kill $(jobs -p) 2>/dev/null || true
