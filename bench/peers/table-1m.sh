#!/usr/bin/env bash
# The table at 1,000,000 digits: quorvel-cli against bc and Python's decimal, the long
# division also against the program on GMP; printed on standard output. Run by
# run-peers.sh, which sets the environment: cli, text_alone, gmp_peer, python, peer_py,
# work, budget, PEER_TIMEOUT.
set -euo pipefail
here=$(dirname "$0")
timeout_s=${PEER_TIMEOUT:-30}
digits=1000000
w=$work
# shellcheck source=measure.sh
source "$here/measure.sh"
export BC_LINE_LENGTH=0  # bc writes the result on one line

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
"$gmp_peer" "$w/c.txt" / "$w/d.txt" "$short" > "$w/quotient.gmp"
if ! head -n 1 "$w/divlong.quorvel" | cmp -s - "$w/quotient.gmp"; then
    echo "quorvel-cli and gmp_peer give different quotients" >&2
    exit 1
fi
measure divlong:gmp "$gmp_peer" "$w/c.txt" / "$w/d.txt" "$short"
# The sizes the help texts announce, against process start-up.
measure help-add:quorvel "$cli" "@$w/h1.txt" + "@$w/h2.txt"
measure help-sub:quorvel "$cli" "@$w/h1.txt" - "@$w/h2.txt"
measure help-mul:quorvel "$cli" "@$w/m1.txt" '*' "@$w/m2.txt"
measure help-div:quorvel "$cli" "@$w/h1.txt" / "@$w/h2.txt"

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
    for cell in $(printf '%s\n' "${!reason[@]}" | sort); do
        echo
        echo "Refused, ${title[${cell%%:*}]} (${cell##*:}): ${reason[$cell]}"
    done
}
make_table
