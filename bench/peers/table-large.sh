#!/usr/bin/env bash
# The table at one large size N (10M, 100M, ...): quorvel-cli against Python's decimal, the
# program on GMP with decimal text in and out, and the program that only reads and writes
# the text; printed on standard output. quorvel-cli's result line must agree with GMP's.
# Below 100M: addition, subtraction, multiplication, division with 100 decimals, 2N / N
# digits with 100 decimals, and N/10 / N/10 digits with as many decimals; from 100M on
# addition, multiplication and division with 100 decimals.
# Usage: table-large.sh N   (run by run-peers.sh, which sets the environment: cli,
# text_alone, gmp_peer, python, peer_py, work, budget, LARGE_TIMEOUT)
set -euo pipefail
here=$(dirname "$0")
size=$1
timeout_s=${LARGE_TIMEOUT:-120}
# shellcheck source=measure.sh
source "$here/measure.sh"
w=$work/large-$size
mkdir -p "$w"
trap 'rm -rf "$w"' EXIT

short=$((size / 10))
if ((size >= 100000000)); then
    works=(add mul div)
else
    works=(add sub mul div div2 divlong)
fi
# Operands: fixed pseudo-random digits, no leading zero, written without holding them as
# Python strings of characters.
"$python" - "$w" "$size" "$short" "${works[*]}" << 'PYTHON'
import random, sys
w, n, short, works = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4].split()
rng = random.Random(2002)
to_digits = bytes(48 + i % 10 for i in range(256))
def write(name, length):
    digits = bytearray(rng.randbytes(length).translate(to_digits))
    digits[0] = 49 + digits[0] % 9
    with open(f"{w}/{name}.txt", "wb") as f:
        f.write(digits + b"\n")
write("a", n)
write("b", n)
if "div2" in works:
    write("a2", 2 * n)
if "divlong" in works:
    write("c", short)
    write("d", short)
PYTHON

declare -A title=(
    [add]="addition" [sub]="subtraction" [mul]="multiplication"
    [div]="division, 100 decimals" [div2]="division of twice the length, 100 decimals"
    [divlong]="division with as many decimals as digits"
)
n=$(group "$size")
declare -A sizes=(
    [add]="$n + $n digits" [sub]="$n − $n digits" [mul]="$n × $n digits"
    [div]="$n / $n digits" [div2]="$(group $((2 * size))) / $n digits"
    [divlong]="$(group "$short") / $(group "$short") digits"
)
# Each work: quorvel-cli's arguments, the files, the decimals (for the peers), the copies
# of the longer operand that make a text as long as the result.
declare -A args=(
    [add]="@$w/a.txt + @$w/b.txt" [sub]="@$w/a.txt - @$w/b.txt" [mul]="@$w/a.txt * @$w/b.txt"
    [div]="--decimals 100 @$w/a.txt / @$w/b.txt" [div2]="--decimals 100 @$w/a2.txt / @$w/b.txt"
    [divlong]="--decimals $short @$w/c.txt / @$w/d.txt"
)

load=$(cut -d ' ' -f 1 /proc/loadavg)
echo "measuring $n digits (each cell: one probe run, then up to $budget s of runs) ..." >&2
for key in "${works[@]}"; do
    read -r -a quorvel_args <<< "${args[$key]}"
    # The operands and operation as the peers take them.
    files=()
    op=
    for arg in "${quorvel_args[@]}"; do
        case $arg in
            @*) files+=("${arg#@}") ;;
            + | - | '*' | /) op=$arg ;;
        esac
    done
    decimals=()
    [[ $op == / ]] && decimals=("${quorvel_args[1]}")
    copies=1
    [[ $op == '*' ]] && copies=2
    # quorvel-cli's own cells are medians even where they take seconds: the goals compare its
    # times at two sizes.
    min_runs=3 probe_output=$w/result.quorvel measure "$key:quorvel" "$cli" "${quorvel_args[@]}"
    measure "$key:python" "$python" "$peer_py" "@${files[0]}" "$op" "@${files[1]}" \
        "${decimals[@]}"
    probe_output=$w/result.gmp measure "$key:gmp" "$gmp_peer" "${files[0]}" "$op" "${files[1]}" \
        "${decimals[@]}"
    measure "$key:text" "$text_alone" "${files[0]}" "${files[1]}" "$copies"
    # Both results in full, where both came out.
    if [[ -n ${memory[$key:quorvel]:-} && -n ${memory[$key:gmp]:-} ]] &&
        ! head -n 1 "$w/result.quorvel" | cmp -s - "$w/result.gmp"; then
        echo "quorvel-cli and gmp_peer give different results: ${title[$key]}" >&2
        exit 1
    fi
    rm -f "$w/result.quorvel" "$w/result.gmp"
done

# The better of the two computing peers against quorvel-cli.
best_ratio_cell() {  # WORK
    local best= peer t
    for peer in python gmp; do
        t=${seconds[$1:$peer]:-}
        if [[ -n $t ]] && { [[ -z $best ]] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; }; then
            best=$t
        fi
    done
    if [[ -n $best ]]; then
        seconds[$1:best]=$best
    else
        note[$1:best]=${note[$1:python]:-}
    fi
    ratio_cell "$1:best" "$1:quorvel"
}

cpu=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
gmp_version=$(dpkg-query -W -f='${Version}' libgmp-dev 2> /dev/null | sed 's/^[0-9]*://; s/[+-].*//')
python_version=$("$python" -c 'import sys, decimal
print(sys.version.split()[0], "with libmpdec", decimal.__libmpdec_version__)')
# A cell of one run feels what else runs on the machine meanwhile: the load at the end shows it.
load_end=$(cut -d ' ' -f 1 /proc/loadavg)
echo "At $n digits: whole process, median of repeated runs (hyperfine; for a peer one run where"
echo "a run takes longer than a third of $budget s, for quorvel-cli at least 3), measured"
echo "$(date +%Y-%m-%d) on $cpu with $(nproc) cores, load average $load at the start and"
echo "$load_end at the end; Python $python_version; GMP ${gmp_version:-?}"
echo "(decimal text in and out). \"> $timeout_s s\": a run stopped at the time limit. Text alone:"
echo "a program that reads both operand files and writes a text as long as the result."
echo
echo "| work | quorvel-cli | Python decimal | GMP | text alone | best peer / quorvel-cli |" \
    "quorvel-cli / text alone | peak MiB: quorvel-cli, Python, GMP, text alone |"
echo "|---|---|---|---|---|---|---|---|"
for key in "${works[@]}"; do
    echo "| ${title[$key]}, ${sizes[$key]} | $(time_cell "$key:quorvel") |" \
        "$(time_cell "$key:python") | $(time_cell "$key:gmp") | $(time_cell "$key:text") |" \
        "$(best_ratio_cell "$key") | $(ratio_cell "$key:quorvel" "$key:text") |" \
        "$(memory_cell "$key:quorvel"), $(memory_cell "$key:python")," \
        "$(memory_cell "$key:gmp"), $(memory_cell "$key:text") |"
done
for cell in $(printf '%s\n' "${!reason[@]}" | sort); do
    echo
    echo "Refused, ${title[${cell%%:*}]} (${cell##*:}): ${reason[$cell]}"
done
