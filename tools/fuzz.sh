#!/usr/bin/env bash
# Fuzzes the engine's parsers and text operations with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) in a build folder of its own, build-fuzz.
#   tools/fuzz.sh [SECONDS]    SECONDS per target, 30 when not given
# First replays every kept input (tests/fuzz/corpus/<target>/ and tests/fuzz/crashes/<target>/),
# then runs each target. A crash, a hang (one input slower than 10 s) or a blown memory limit
# leaves its input in tests/fuzz/crashes/<target>/ and makes the script fail at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
seconds="${1:-30}"
build="$root/build-fuzz"
jobs="$(nproc)"

bash tools/install-deps.sh # clang-14 and its libFuzzer runtime among them

echo "== Build of the fuzz targets"
bash tools/configure.sh fuzz >/dev/null
cmake --build "$build" -j"$jobs"

failed=()
echo "== Replay of the kept inputs"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs" || failed+=("replay")

targets=()
for source in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done

# The targets run side by side (one core each), so a run takes about SECONDS in all.
pids=()
for target in "${targets[@]}"; do
    echo "== Fuzzing $target for $seconds s"
    corpus="$build/corpus/$target"
    crashes="$root/tests/fuzz/crashes/$target"
    mkdir -p "$corpus" "$crashes"
    # The scratch corpus grows from run to run; the kept seeds start it.
    cp -n "tests/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
    options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10
        -artifact_prefix="$crashes/" -print_final_stats=1)
    if [ -f "tests/fuzz/$target.dict" ]; then
        options+=(-dict="tests/fuzz/$target.dict")
    fi
    "$build/bin/$target" "${options[@]}" "$corpus" >"$build/$target.log" 2>&1 &
    pids+=($!)
done

for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    log="$build/$target.log"
    if wait "${pids[$i]}"; then
        echo "== $target:"
        grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
    else
        failed+=("$target")
        echo "!! $target found a fault; its input is in tests/fuzz/crashes/$target (log: $log)"
        grep -n -E "ERROR|invariant broken|Test unit written" "$log" || tail -n 40 "$log"
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "== Failed: ${failed[*]}"
    exit 1
fi
echo "== No faults found"
