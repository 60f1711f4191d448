#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, a few at once, then prints a table
# of executions, crashes, leaks and time-outs per target. Exits non-zero when any target found
# a fault; the inputs that caused it are kept in <build>/fuzz-runs/<target>/artifacts/.
#   run_fuzz.sh <fuzz build folder> <seconds per target | auto> <targets run at once> [budget]
# "auto" shares the budget (seconds of the whole run, 720 by default) between the targets, at
# least 10 seconds each, so that the run keeps its length as targets are added.
set -uo pipefail
build=$1
seconds=$2
parallel=$3
budget=${4:-720}
list="$build/fuzz/targets.txt"
runs="$build/fuzz-runs"
[ -s "$list" ] || { echo "no fuzz target listed in $list" >&2; exit 1; }
if [ "$seconds" = auto ]; then
    targets=$(wc -l <"$list")
    seconds=$(( budget * parallel / targets ))
    [ "$seconds" -ge 10 ] || seconds=10
fi
echo "fuzzing $(wc -l <"$list") targets for $seconds s each, $parallel at once"

run_one() {
    local name=$1 program=$2 inputs=$3 seconds=$4 runs=$5
    local out="$runs/$name"
    rm -rf "$out/artifacts"
    mkdir -p "$out/corpus" "$out/artifacts"
    local folders=("$out/corpus" "$inputs/seeds")
    [ -d "$inputs/crashes" ] && folders+=("$inputs/crashes")
    # Memory and time per input are bounded: a reader that allocates from a size it read or
    # loops on an input is a fault like a crash.
    "$program" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=1 -print_final_stats=1 \
        -artifact_prefix="$out/artifacts/" "${folders[@]}" >"$out/log" 2>&1
    echo $? >"$out/status"
    echo "fuzzed $name"
}
export -f run_one
# The sanitizer's allocator gives freed memory back to the system from time to time; on a busy
# machine that alone can pass the time limit of an input, so it keeps it for reuse instead.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_release_to_os_interval_ms=-1"

cut -f1-3 "$list" | while IFS=$'\t' read -r name program inputs; do
    printf '%s\0%s\0%s\0%s\0%s\0' "$name" "$program" "$inputs" "$seconds" "$runs"
done | xargs -0 -n 5 -P "$parallel" bash -c 'run_one "$@"' run_one

count() { find "$1" -maxdepth 1 -name "$2" | wc -l; }
failed=0
printf '\n%-28s %12s %8s %6s %9s\n' target executions crashes leaks time-outs
while IFS=$'\t' read -r name program inputs; do
    out="$runs/$name"
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log" | tail -n 1)
    [ -n "$executions" ] || executions=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$out/log" | tail -n 1)
    crashes=$(( $(count "$out/artifacts" 'crash-*') + $(count "$out/artifacts" 'oom-*') ))
    leaks=$(count "$out/artifacts" 'leak-*')
    timeouts=$(count "$out/artifacts" 'timeout-*')
    status=$(cat "$out/status" 2>/dev/null || echo 1)
    # A run that failed without leaving an input (it could not start) counts as a crash.
    if [ "$status" -ne 0 ] && [ $((crashes + leaks + timeouts)) -eq 0 ]; then crashes=1; fi
    [ $((crashes + leaks + timeouts)) -eq 0 ] || failed=1
    printf '%-28s %12s %8d %6d %9d\n' "$name" "${executions:-0}" "$crashes" "$leaks" "$timeouts"
done <"$list"
[ "$failed" -eq 0 ] || echo "faults found: see $runs/<target>/log and artifacts/" >&2
exit "$failed"
