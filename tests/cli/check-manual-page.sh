#!/bin/sh
# Makes quorvel-cli's manual page from its help text as the package does, and checks that
# it has a synopsis of its own, the usual sections and the examples.
# Usage: check-manual-page.sh HELP2MAN QUORVEL_CLI INCLUDE_FILE PAGE
set -eu
help2man=$1 cli=$2 include=$3 page=$4
"$help2man" --no-info --section=1 --include="$include" \
    "--name=calculate exactly with decimal numbers of almost any length" \
    --output="$page" "$cli"
fail() {
    echo "$page: $1" >&2
    exit 1
}
for section in NAME SYNOPSIS DESCRIPTION OPTIONS EXAMPLES '"SEE ALSO"'; do
    [ "$(grep -c "^\.SH $section\$" "$page")" = 1 ] || fail "not one section $section"
done
! grep -q 'Usage' "$page" || fail "the help's usage lines beside the synopsis"
! grep -q 'Excludes' "$page" || fail "the argument parser's own text"
examples=$(sed -n '/^\.SH EXAMPLES$/,/^\.SH /p' "$page")
for example in '\\-\\-group' '\\-\\-decimals' '@number.txt' '@\\-' '\\-\\-batch' '\\-\\-json'; do
    printf '%s\n' "$examples" | grep -q -- "$example" || fail "no example with $example"
done
grep -q '^\.SS "Exit status:"' "$page" || fail "no exit statuses"
echo "$page: synopsis, sections and examples in place"
