# Sourced by the peer tables: one cell's measurement and the table cells made from it.
# Needs: work (a scratch directory), budget (seconds of repeated runs per cell), python,
# timeout_s (seconds before a run counts as "> N s").

# measure KEY CMD...: runs CMD once under a timeout for its time and peak memory, then
# repeatedly with hyperfine for the median. Sets seconds[KEY] (or a note) and memory[KEY].
# With probe_output set, the first run's standard output is kept there; with min_runs set, a
# slow command still runs that many times for its median.
declare -A seconds memory note reason
measure() {
    local key=$1
    shift
    local status=0
    # The probe's output goes to $probe_output where a caller compares it, else nowhere.
    /usr/bin/time -f "%e %M" -o "$work/probe" timeout "$timeout_s" "$@" \
        > "${probe_output:-/dev/null}" 2> "$work/stderr" || status=$?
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
    ((runs < ${min_runs:-0})) && runs=$min_runs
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


# 1000000 -> 1,000,000
group() { "$python" -c 'import sys; print(f"{int(sys.argv[1]):,}")' "$1"; }
