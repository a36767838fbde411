#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing; with --package
# and --windows also the tools of the package and Windows stages of test.sh.
# Usage: scripts/install-deps.sh [--package] [--windows] [extra-package ...]
set -euo pipefail

stage_packages=()
while [[ "${1:-}" == --package || "${1:-}" == --windows ]]; do
    case "$1" in
        --package) stage_packages+=(help2man lintian desktop-file-utils appstream dpkg-dev) ;;
        --windows) stage_packages+=(g++-mingw-w64-x86-64-posix googletest wine64 wine) ;;
    esac
    shift
done

packages=(
    build-essential cmake ninja-build clang clang-format libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-svg-dev qt6-translations-l10n fonts-liberation librsvg2-bin qt6-base-private-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libcli11-dev
    xvfb xauth
    bc hyperfine time python3 libgmp-dev
    "$@"
)

missing_of() {
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
updated=0
apt_install() {
    ((updated)) || "${sudo_cmd[@]}" apt-get update -qq
    updated=1
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

mapfile -t missing < <(missing_of "${packages[@]}")
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt_install "${missing[@]}"
fi
# The stages say so and skip themselves on a machine where these cannot be installed.
if ((${#stage_packages[@]})); then
    mapfile -t missing < <(missing_of "${stage_packages[@]}")
    if ((${#missing[@]})); then
        echo "Installing for the package and Windows stages: ${missing[*]}"
        apt_install "${missing[@]}" || echo "Could not install ${missing[*]}; test.sh skips what needs them"
    fi
fi
