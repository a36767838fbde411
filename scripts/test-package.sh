#!/usr/bin/env bash
# Builds the Debian package from a configured and built folder and checks it: lintian (no
# error, no warning, the hardening in place), then the unpacked package: its files, its
# dependencies, quorvel-cli on the case file and a few calls, both programs' --version, the
# desktop entry and the AppStream metadata.
# Usage: scripts/test-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

source scripts/stage.sh
missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps help2man lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
((${#missing[@]} == 0)) ||
    skip_stage Package "not installed: ${missing[*]} (scripts/install-deps.sh package installs them)"

echo "== Package: cpack -G DEB in $build"
rm -f "$build"/quorvel_*.deb
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || { echo "cpack failed"; exit 1; }
debs=("$build"/quorvel_*_"$(dpkg --print-architecture)".deb)
deb=${debs[0]}
[[ -f "$deb" ]] || { echo "no package was made in $build"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
echo "$deb: version $version"

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

echo "-- lintian"
lintian_status=0
lintian_output=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || lintian_status=$?
grep -v '^running with root' <<<"$lintian_output" || true
((lintian_status == 0)) || fail "lintian reports errors or warnings"
# Debian's hardening: functions checked against overflows, relocations read-only from the start.
for tag in hardening-no-fortify-functions hardening-no-bindnow hardening-no-relro; do
    ! grep -q "$tag" <<<"$lintian_output" || fail "lintian: $tag"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

echo "-- contents"
for path in usr/bin/quorvel usr/bin/quorvel-cli usr/share/man/man1/quorvel.1.gz \
    usr/share/man/man1/quorvel-cli.1.gz usr/share/applications/quorvel.desktop \
    usr/share/metainfo/example.quorvel.quorvel.metainfo.xml usr/share/doc/quorvel/copyright \
    usr/share/doc/quorvel/changelog.gz; do
    [[ -f "$unpacked/$path" ]] || fail "$path is missing"
done
[[ -n $(find "$unpacked/usr/share/icons/hicolor" -name 'quorvel.*' -print -quit) ]] ||
    fail "no icon under usr/share/icons/hicolor"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

echo "-- the unpacked programs"
cli=$unpacked/usr/bin/quorvel-cli
python3 scripts/run-case-file.py "$cli" || fail "quorvel-cli of the package on the case file"
expect_output() {
    local expected=$1
    shift
    local output
    output=$("$@" 2>&1) || true
    [[ "$output" == "$expected" ]] || fail "$(basename "$1") ${*:2}: '$output', not '$expected'"
}
expect_output $'3,5\ndrei komma fünf' "$cli" 1,5 + 2
expect_output $'1.234.568\neine million zweihundertvierunddreißigtausend fünfhundertachtundsechzig' \
    "$cli" --group 1234567 + 1
expect_output "quorvel-cli ${version//\~/ }" "$cli" --version
expect_output "quorvel ${version//\~/ }" "$unpacked/usr/bin/quorvel" --version

echo "-- desktop entry and AppStream metadata"
desktop_entry=$unpacked/usr/share/applications/quorvel.desktop
desktop-file-validate "$desktop_entry" || fail "desktop-file-validate"
grep -q '^Keywords=.*Taschenrechner;' "$desktop_entry" || fail "no keyword Taschenrechner"
appstreamcli validate --no-net --pedantic "$unpacked"/usr/share/metainfo/*.xml ||
    fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$unpacked" || fail "appstreamcli validate-tree"

if ((failed)); then
    echo "== Package: FAILED"
    exit 1
fi
echo "== Package: $deb passed"
