#!/usr/bin/env bash
# Installs the Debian packages of the named sets that are missing.
# Usage: scripts/install-deps.sh SET... [-- extra-package ...]
#   calculator  build both programs, their icons and manual pages, and package them
#   tests       the test suite, the sanitizer and fuzz builds, the format check, the benchmarks
#   package     the Debian package's checks
#   windows     the MinGW-w64 build and its tests under wine
# A failed install of calculator or tests ends the script with an error. The package and
# windows stages skip themselves when their tools are missing, so outside CI a failed install
# of theirs is only reported; under CI=true it is an error too.
set -euo pipefail

declare -A sets=(
    [calculator]="build-essential dpkg-dev cmake ninja-build
        qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-translations-l10n
        fonts-liberation librsvg2-bin nlohmann-json3-dev libcli11-dev help2man"
    [tests]="clang clang-format libclang-rt-14-dev qt6-base-private-dev
        libgtest-dev libgmock-dev libbenchmark-dev python3
        xvfb xauth xclip bc hyperfine time libgmp-dev"
    [package]="help2man lintian desktop-file-utils appstream dpkg-dev"
    [windows]="g++-mingw-w64-x86-64-posix googletest wine64 wine python3"
)

required=()
optional=()
while (($#)) && [[ "$1" != -- ]]; do
    [[ -n "${sets[$1]:-}" ]] || { echo "install-deps.sh: no set '$1' (${!sets[*]})" >&2; exit 2; }
    case "$1" in
        calculator | tests) read -ra names <<<"${sets[$1]//$'\n'/ }" && required+=("${names[@]}") ;;
        *) read -ra names <<<"${sets[$1]//$'\n'/ }" && optional+=("${names[@]}") ;;
    esac
    shift
done
[[ "${1:-}" == -- ]] && shift
required+=("$@")

missing_of() {
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
updated=0
apt_install() {
    if ((!updated)); then
        "${sudo_cmd[@]}" apt-get update -qq || return 1
        updated=1
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

mapfile -t missing < <(missing_of "${required[@]}" | sort -u)
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt_install "${missing[@]}" || { echo "Could not install ${missing[*]}" >&2; exit 1; }
fi
mapfile -t missing < <(missing_of "${optional[@]}" | sort -u)
if ((${#missing[@]})); then
    echo "Installing for the package and Windows stages: ${missing[*]}"
    if ! apt_install "${missing[@]}"; then
        if [[ "${CI:-}" == true ]]; then
            echo "Could not install ${missing[*]}" >&2
            exit 1
        fi
        echo "Could not install ${missing[*]}; test.sh skips the stages that need them"
    fi
fi
