#!/bin/sh
# Runs the given benchmark programs and prints their rows as one table.
# Each program's own output goes to bench.log beside the programs.
set -eu
# The launch figures need a display: a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && [ -z "${CORVASSE_BENCH_XVFB:-}" ] && command -v xvfb-run >/dev/null; then
    CORVASSE_BENCH_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" sh "$0" "$@"
fi
export QTWEBENGINE_DISABLE_SANDBOX=1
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
