#!/usr/bin/env bash
# Whole-process timings of quorvel-cli side by side with its peers on long numbers, all in
# one run on the same files, with each peer's ratio to quorvel-cli and the peak memory of
# every process.
#
# At 1M digits (the default size): bc and Python's decimal, the long division also against
# a program on GMP, whose quotient must agree with quorvel-cli's; written into README.md
# between <!-- peers:begin --> and <!-- peers:end -->.
# At every other size (10M, 100M, ...): Python's decimal, the program on GMP with decimal
# text in and out (whose results must agree with quorvel-cli's) and the program that only
# reads and writes the text; written between <!-- peers-large:begin --> and
# <!-- peers-large:end -->. A run over LARGE_TIMEOUT seconds is stopped and shown so.
# At 100M and beyond only addition, multiplication and division with 100 decimals.
#
# Usage: bench/peers/run-peers.sh [--print] [--sizes LIST]
#   --print        only print the tables
#   --sizes LIST   operand lengths, comma-separated, with k and M for thousand and million
#                  (default 1M; e.g. 1M,10M,100M). The large sizes take minutes and
#                  gigabytes: at 100M, about 3 GiB of files and 15 minutes.
# Environment:
#   QUORVEL_CLI   the program to time (default: build/cli/quorvel-cli)
#   QUORVEL_TEXT_ALONE, QUORVEL_GMP_PEER   the peers built here (default: build/bench/peers/)
#   PEER_TIMEOUT  seconds a single run of the 1M table may take before it counts as "> N s"
#                 (default: 30)
#   LARGE_TIMEOUT the same for the larger sizes (default: 120)
#   RUN_BUDGET    seconds of repeated runs per cell; the median is shown (default: 5)
# Needs: hyperfine, bc, python3, /usr/bin/time (Debian packages hyperfine, bc, python3, time)
# and GMP for the peer gmp_peer (libgmp-dev).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
cli=${QUORVEL_CLI:-$root/build/cli/quorvel-cli}
text_alone=${QUORVEL_TEXT_ALONE:-$root/build/bench/peers/text_alone}
gmp_peer=${QUORVEL_GMP_PEER:-$root/build/bench/peers/gmp_peer}
digits=1000000
budget=${RUN_BUDGET:-5}
print_only=0
size_list=1M
while (($#)); do
    case $1 in
        --print) print_only=1 ;;
        --sizes)
            size_list=${2:?--sizes needs a list such as 1M,10M}
            shift
            ;;
        *)
            echo "usage: $0 [--print] [--sizes 1M,10M,100M]" >&2
            exit 1
            ;;
    esac
    shift
done
# 10M -> 10000000, 100k -> 100000
size_values=()
for size in ${size_list//,/ }; do
    case $size in
        *[kK]) size_values+=($((${size%?} * 1000))) ;;
        *M) size_values+=($((${size%?} * 1000000))) ;;
        *[0-9]) size_values+=("$size") ;;
        *)
            echo "not a size: $size" >&2
            exit 1
            ;;
    esac
done
with_bc_table=0
large_sizes=()
for size in "${size_values[@]}"; do
    if ((size == digits)); then with_bc_table=1; else large_sizes+=("$size"); fi
done

tools=(hyperfine /usr/bin/time)
((with_bc_table)) && tools+=(bc)
for tool in "${tools[@]}"; do
    command -v "$tool" > /dev/null || { echo "missing: $tool" >&2; exit 1; }
done
if [[ ! -x $cli || ! -x $text_alone || ! -x $gmp_peer ]]; then
    echo "quorvel-cli, text_alone or gmp_peer not found; build them with" >&2
    echo "  cmake -S . -B build -G Ninja -DQUORVEL_BUILD_BENCH=ON" >&2
    echo "  cmake --build build --target quorvel-cli text_alone gmp_peer" >&2
    exit 1
fi
# The interpreter itself, not a wrapper script that would add its own start-up time.
python=$(python3 -c 'import sys; print(sys.executable)')
peer_py=$root/bench/peers/decimal_peer.py

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export cli text_alone gmp_peer python peer_py work budget
here=$root/bench/peers
tables=()
markers=()
if ((with_bc_table)); then
    tables+=("$(bash "$here/table-1m.sh")")
    markers+=(peers)
fi
if ((${#large_sizes[@]})); then
    large=""
    for size in "${large_sizes[@]}"; do
        large+="${large:+$'\n\n'}$(bash "$here/table-large.sh" "$size")"
    done
    tables+=("$large")
    markers+=(peers-large)
fi

for table in "${tables[@]}"; do
    echo "$table"
    echo
done
((print_only)) && exit 0
for i in "${!tables[@]}"; do
    "$python" - "$root/README.md" "${markers[$i]}" "${tables[$i]}" << 'EOF'
import sys
path, marker, table = sys.argv[1:]
text = open(path, encoding="utf-8").read()
begin, end = f"<!-- {marker}:begin -->", f"<!-- {marker}:end -->"
if begin not in text or end not in text:
    sys.exit(f"README.md has no {marker} markers")
head, rest = text.split(begin, 1)
_, tail = rest.split(end, 1)
open(path, "w", encoding="utf-8").write(f"{head}{begin}\n{table}\n{end}{tail}")
EOF
    echo "written into README.md between the ${markers[$i]} markers" >&2
done
