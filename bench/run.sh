#!/bin/sh
# Runs the given benchmark programs and prints their rows as one table.
# Each program's own output goes to bench.log beside the programs.
set -eu
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
export CORVASSE_BENCH_ROWS="$rows"
log="$(dirname "$1")/bench.log"
: >"$log"
for program in "$@"; do
    echo "running $(basename "$program") ..." >&2
    if ! "$program" >>"$log" 2>&1; then
        echo "$(basename "$program") failed; see $log" >&2
        exit 1
    fi
done
echo
{
    printf 'figure\tvalue\tbaseline (same run)\tbaseline value\tratio\ttarget\t\tremark\n'
    cat "$rows"
} | column -t -s "$(printf '\t')"
echo
echo "medians of repeated runs; only the ratios are judged"
