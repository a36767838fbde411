#!/usr/bin/env bash
# Runs every fuzz target for a while on a scratch copy of its seed corpus.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1 seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

declare -A corpus=([CalculationFuzzer]=calculation [WordsFuzzer]=words [BatchLineFuzzer]=batch)
for target in "${!corpus[@]}"; do
    binary=$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)
    [[ -n "$binary" ]] || continue
    mkdir -p "$scratch/$target"
    echo "-- $target"
    status=0
    "$binary" "$scratch/$target" "$root/fuzz/corpus/${corpus[$target]}" \
        -max_total_time="$seconds" -max_len=2048 -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$scratch/$target-" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|INFO: Done)' "$scratch/$target.log" || true
    if [[ $status != 0 ]]; then
        tail -n 60 "$scratch/$target.log"
        cp "$scratch/$target"-* "$root/" 2>/dev/null || true  # keep the failing input
        echo "$target found a failure"
        exit 1
    fi
done
