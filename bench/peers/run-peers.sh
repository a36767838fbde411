#!/usr/bin/env bash
# Whole-process timings of quorvel-cli side by side with bc and Python's decimal on long
# numbers, all in one run on the same files, with each peer's ratio to quorvel-cli and the
# peak memory of every process; the long division also against a program on GMP, whose
# quotient must agree with quorvel-cli's. Writes the Markdown table into README.md between
# <!-- peers:begin --> and <!-- peers:end --> (or only prints it with --print).
#
# Usage: bench/peers/run-peers.sh [--print]
# Environment:
#   QUORVEL_CLI   the program to time (default: build/cli/quorvel-cli)
#   QUORVEL_TEXT_ALONE, QUORVEL_GMP_DIVIDE   the peers built here (default: build/bench/peers/)
#   DIGITS        operand length of the works (default: 1000000)
#   PEER_TIMEOUT  seconds a single run may take before it counts as "> N s" (default: 30)
#   RUN_BUDGET    seconds of repeated runs per cell; the median is shown (default: 5)
# Needs: hyperfine, bc, python3, /usr/bin/time (Debian packages hyperfine, bc, python3, time)
# and GMP for the peer gmp_divide (libgmp-dev).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
cli=${QUORVEL_CLI:-$root/build/cli/quorvel-cli}
text_alone=${QUORVEL_TEXT_ALONE:-$root/build/bench/peers/text_alone}
gmp_divide=${QUORVEL_GMP_DIVIDE:-$root/build/bench/peers/gmp_divide}
digits=${DIGITS:-1000000}
timeout_s=${PEER_TIMEOUT:-30}
budget=${RUN_BUDGET:-5}
print_only=0
[[ ${1:-} == --print ]] && print_only=1

for tool in hyperfine bc /usr/bin/time; do
    command -v "$tool" > /dev/null || { echo "missing: $tool" >&2; exit 1; }
done
if [[ ! -x $cli || ! -x $text_alone || ! -x $gmp_divide ]]; then
    echo "quorvel-cli, text_alone or gmp_divide not found; build them with" >&2
    echo "  cmake -S . -B build -G Ninja -DQUORVEL_BUILD_BENCH=ON" >&2
    echo "  cmake --build build --target quorvel-cli text_alone gmp_divide" >&2
    exit 1
fi
# The interpreter itself, not a wrapper script that would add its own start-up time.
python=$(python3 -c 'import sys; print(sys.executable)')
peer_py=$root/bench/peers/decimal_peer.py
export BC_LINE_LENGTH=0  # bc writes the result on one line

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Operands: fixed pseudo-random digits, no leading zero; two of `digits`, one of twice that
# and two of a tenth. bc gets each work as a small program with the numbers written in.
short=$((digits / 10))
"$python" - "$work" "$digits" "$short" << 'EOF'
import random, sys
work, n, short = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(2002)
def digits(length):
    return str(rng.randint(1, 9)) + "".join(rng.choices("0123456789", k=length - 1))
numbers = {"a": digits(n), "b": digits(n), "a2": digits(2 * n), "c": digits(short), "d": digits(short),
           "h1": digits(32762), "h2": digits(32762), "m1": digits(16380), "m2": digits(16380)}
for name, text in numbers.items():
    open(f"{work}/{name}.txt", "w").write(text + "\n")
programs = {
    "start": "1+1", "add": f"{numbers['a']}+{numbers['b']}", "sub": f"{numbers['a']}-{numbers['b']}",
    "mul": f"{numbers['a']}*{numbers['b']}",
    "div": f"scale=100\n{numbers['a']}/{numbers['b']}",
    "div2": f"scale=100\n{numbers['a2']}/{numbers['b']}",
    "divlong": f"scale={short}\n{numbers['c']}/{numbers['d']}",
}
for name, text in programs.items():
    open(f"{work}/{name}.bc", "w").write(text + "\nquit\n")
EOF

# measure KEY CMD...: runs CMD once under a timeout for its time and peak memory, then
# repeatedly with hyperfine for the median. Sets seconds[KEY] (or a note) and memory[KEY].
declare -A seconds memory note reason
measure() {
    local key=$1
    shift
    local status=0
    /usr/bin/time -f "%e %M" -o "$work/probe" timeout "$timeout_s" "$@" > /dev/null \
        2> "$work/stderr" || status=$?
    if ((status == 124)); then
        note[$key]="> $timeout_s s"
        return
    elif ((status != 0)); then
        note[$key]="refused (exit $status)"
        reason[$key]=$(head -n 1 "$work/stderr" | sed "s|$work/||g" | cut -c 1-200)
        echo "$key: exit $status: ${reason[$key]}" >&2
        return
    fi
    local probe_time peak_kb
    read -r probe_time peak_kb < <(tail -n 1 "$work/probe")
    memory[$key]=$peak_kb
    local runs
    runs=$(awk -v b="$budget" -v t="$probe_time" \
        'BEGIN { r = (t > 0 ? int(b / t) : 30); if (r > 30) r = 30; print r }')
    if ((runs < 3)); then
        seconds[$key]=$probe_time  # too slow to repeat within the budget
        return
    fi
    local cmd
    cmd=$(printf '%q ' "$@")
    hyperfine -N --warmup 1 --runs "$runs" --export-json "$work/h.json" -- "$cmd" \
        > /dev/null 2>> "$work/hyperfine.log"
    seconds[$key]=$("$python" -c \
        'import json, sys; print(json.load(open(sys.argv[1]))["results"][0]["median"])' \
        "$work/h.json")
}

w=$work
works=(start text add sub mul div div2 divlong)
declare -A title=(
    [start]="process start-up: 1 + 1"
    [text]="reading and writing the text alone (a C++ program reads both operand files, writes one)"
    [add]="addition"
    [sub]="subtraction"
    [mul]="multiplication"
    [div]="division, 100 decimals"
    [div2]="division of twice the length, 100 decimals"
    [divlong]="division with as many decimals as digits"
)
# Other work on the machine stretches every time alike; the load shows how much there was.
load=$(cut -d ' ' -f 1 /proc/loadavg)
echo "measuring (each cell: one probe run, then up to $budget s of runs) ..." >&2
measure start:quorvel "$cli" 1 + 1
measure start:bc bc -q "$w/start.bc"
measure start:python "$python" "$peer_py" 1 + 1
measure text:quorvel "$text_alone" "$w/a.txt" "$w/b.txt"
measure add:quorvel "$cli" "@$w/a.txt" + "@$w/b.txt"
measure add:bc bc -q "$w/add.bc"
measure add:python "$python" "$peer_py" "@$w/a.txt" + "@$w/b.txt"
measure sub:quorvel "$cli" "@$w/a.txt" - "@$w/b.txt"
measure sub:bc bc -q "$w/sub.bc"
measure sub:python "$python" "$peer_py" "@$w/a.txt" - "@$w/b.txt"
measure mul:quorvel "$cli" "@$w/a.txt" '*' "@$w/b.txt"
measure mul:bc bc -q "$w/mul.bc"
measure mul:python "$python" "$peer_py" "@$w/a.txt" '*' "@$w/b.txt"
measure div:quorvel "$cli" --decimals 100 "@$w/a.txt" / "@$w/b.txt"
measure div:bc bc -q "$w/div.bc"
measure div:python "$python" "$peer_py" "@$w/a.txt" / "@$w/b.txt" 100
measure div2:quorvel "$cli" --decimals 100 "@$w/a2.txt" / "@$w/b.txt"
measure div2:bc bc -q "$w/div2.bc"
measure div2:python "$python" "$peer_py" "@$w/a2.txt" / "@$w/b.txt" 100
measure divlong:quorvel "$cli" --decimals "$short" "@$w/c.txt" / "@$w/d.txt"
measure divlong:bc bc -q "$w/divlong.bc"
measure divlong:python "$python" "$peer_py" "@$w/c.txt" / "@$w/d.txt" "$short"
# The same quotient on GMP, compared digit for digit with quorvel-cli's result line first.
"$cli" --decimals "$short" "@$w/c.txt" / "@$w/d.txt" > "$w/divlong.quorvel"
"$gmp_divide" "$w/c.txt" "$w/d.txt" "$short" > "$w/quotient.gmp"
if ! head -n 1 "$w/divlong.quorvel" | cmp -s - "$w/quotient.gmp"; then
    echo "quorvel-cli and gmp_divide give different quotients" >&2
    exit 1
fi
measure divlong:gmp "$gmp_divide" "$w/c.txt" "$w/d.txt" "$short"
# The sizes the help texts announce, against process start-up.
measure help-add:quorvel "$cli" "@$w/h1.txt" + "@$w/h2.txt"
measure help-sub:quorvel "$cli" "@$w/h1.txt" - "@$w/h2.txt"
measure help-mul:quorvel "$cli" "@$w/m1.txt" '*' "@$w/m2.txt"
measure help-div:quorvel "$cli" "@$w/h1.txt" / "@$w/h2.txt"

# Table cells.
time_cell() {  # KEY
    if [[ -n ${note[$1]:-} ]]; then
        echo "${note[$1]}"
    elif [[ -n ${seconds[$1]:-} ]]; then
        awk -v t="${seconds[$1]}" 'BEGIN {
            if (t < 1) printf "%.1f ms", t * 1000; else printf "%.2f s", t }'
    else
        echo "—"
    fi
}
ratio_cell() {  # PEER_KEY QUORVEL_KEY [DECIMALS]: how many times longer the peer takes
    local peer=$1 ours=$2 decimals=${3:-1}
    if [[ -z ${seconds[$ours]:-} ]]; then
        echo "—"
    elif [[ -n ${seconds[$peer]:-} ]]; then
        awk -v p="${seconds[$peer]}" -v q="${seconds[$ours]}" -v d="$decimals" \
            'BEGIN { printf "%.*f×", d, p / q }'
    elif [[ ${note[$peer]:-} == ">"* ]]; then
        awk -v p="$timeout_s" -v q="${seconds[$ours]}" 'BEGIN { printf "> %.0f×", p / q }'
    else
        echo "—"
    fi
}
memory_cell() {  # KEY
    if [[ -n ${memory[$1]:-} ]]; then
        awk -v k="${memory[$1]}" 'BEGIN { printf "%.1f", k / 1024 }'
    else
        echo "—"
    fi
}

group() { "$python" -c 'import sys; print(f"{int(sys.argv[1]):,}")' "$1"; }
n=$(group "$digits")
n2=$(group $((2 * digits)))
ns=$(group "$short")
declare -A sizes=(
    [start]="" [text]="" [add]="$n + $n digits" [sub]="$n − $n digits" [mul]="$n × $n digits"
    [div]="$n / $n digits" [div2]="$n2 / $n digits" [divlong]="$ns / $ns digits"
)

cpu=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
bc_version=$(bc --version | head -n 1)
gmp_version=$(dpkg-query -W -f='${Version}' libgmp-dev 2> /dev/null | sed 's/^[0-9]*://; s/[+-].*//')
python_version=$("$python" -c 'import sys, decimal
print(sys.version.split()[0], "with libmpdec", decimal.__libmpdec_version__)')
make_table() {
    echo "Whole process, median of repeated runs (hyperfine), measured $(date +%Y-%m-%d) on"
    echo "$cpu with $(nproc) cores, load average $load at the start; $bc_version;"
    echo "Python $python_version; GMP ${gmp_version:-?}."
    echo "A ratio is the peer's time divided by quorvel-cli's in this run; \"> $timeout_s s\" is a"
    echo "run stopped at the time limit. Peak memory is the largest resident set of the process."
    echo
    echo "| work | quorvel-cli | bc | Python decimal | bc / quorvel-cli | Python / quorvel-cli |" \
        "peak MiB: quorvel-cli, bc, Python |"
    echo "|---|---|---|---|---|---|---|"
    local key label
    for key in "${works[@]}"; do
        label=${title[$key]}
        [[ -n ${sizes[$key]} ]] && label="$label, ${sizes[$key]}"
        if [[ $key == text ]]; then
            echo "| $label | $(time_cell text:quorvel) | | | | | $(memory_cell text:quorvel) |"
            continue
        fi
        echo "| $label | $(time_cell "$key:quorvel") | $(time_cell "$key:bc") |" \
            "$(time_cell "$key:python") | $(ratio_cell "$key:bc" "$key:quorvel") |" \
            "$(ratio_cell "$key:python" "$key:quorvel") |" \
            "$(memory_cell "$key:quorvel"), $(memory_cell "$key:bc"), $(memory_cell "$key:python") |"
    done
    echo
    echo "| quorvel-cli against its own references | time | reference | ratio |"
    echo "|---|---|---|---|"
    for key in add sub; do
        echo "| ${title[$key]}, ${sizes[$key]} | $(time_cell "$key:quorvel") |" \
            "text alone $(time_cell text:quorvel) | $(ratio_cell "$key:quorvel" text:quorvel) |"
    done
    local -A help_title=([help-add]="addition, 32,762 digits" [help-sub]="subtraction, 32,762 digits"
        [help-mul]="multiplication, 16,380 digits" [help-div]="division, 32,762 digits, 100 decimals")
    for key in help-add help-sub help-mul help-div; do
        echo "| ${help_title[$key]} | $(time_cell "$key:quorvel") |" \
            "start-up $(time_cell start:quorvel) | $(ratio_cell "$key:quorvel" start:quorvel) |"
    done
    echo "| ${title[divlong]}, ${sizes[divlong]} | $(time_cell divlong:quorvel) |" \
        "a program on GMP $(time_cell divlong:gmp), peak $(memory_cell divlong:gmp) MiB |" \
        "$(ratio_cell divlong:quorvel divlong:gmp 2) |"
    local cell
    for cell in "${!reason[@]}"; do
        echo
        echo "Refused, ${title[${cell%%:*}]} (${cell##*:}): ${reason[$cell]}"
    done
}
table=$(make_table)

if ((print_only)); then
    echo "$table"
    exit 0
fi
"$python" - "$root/README.md" "$table" << 'EOF'
import sys
path, table = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
begin, end = "<!-- peers:begin -->", "<!-- peers:end -->"
if begin not in text or end not in text:
    sys.exit("README.md has no peers markers")
head, rest = text.split(begin, 1)
_, tail = rest.split(end, 1)
open(path, "w", encoding="utf-8").write(f"{head}{begin}\n{table}\n{end}{tail}")
EOF
echo "$table"
echo "written into README.md" >&2
