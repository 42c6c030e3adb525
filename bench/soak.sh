#!/usr/bin/env bash
# A long soak of the monkey walk (tests/monkey_test.cpp) under AddressSanitizer and UndefinedBehaviorSanitizer:
# SEEDS walks of STEPS events each, shared among JOBS processes that run side by side. A walk begins on screen
# SEED modulo the number of the root's screens, so the default seeds begin twice on every screen.
#
#   bench/soak.sh [BUILD_DIR]     BUILD_DIR defaults to build-asan, configured and built here when missing
#   SEEDS=0-381 STEPS=5000 JOBS=4 bench/soak.sh
#
# Prints the events, driver commands, seeds, wall time and each process's peak memory; exits non-zero when a
# walk fails, a sanitizer reports, or a process dies. A failing walk prints its seed, its step and how to walk
# it again, and leaves its driver script in BUILD_DIR/tests.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-asan}
seeds=${SEEDS:-0-381}
steps=${STEPS:-5000}
jobs=${JOBS:-4}
if [[ ! $seeds =~ ^([0-9]+)-([0-9]+)$ ]] || ((BASH_REMATCH[2] < BASH_REMATCH[1])); then
    echo "soak: SEEDS must be FIRST-LAST, not '$seeds'" >&2
    exit 1
fi
first=${BASH_REMATCH[1]}
last=${BASH_REMATCH[2]}

# The report says the walks ran under the sanitizers, so a folder built without them is refused.
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFG_WERROR=ON -DFG_SANITIZE=ON -DFG_BENCH=OFF >/dev/null
elif ! grep -qx 'FG_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "soak: $build was configured without FG_SANITIZE=ON; give a sanitizer build folder or a new one" >&2
    exit 1
fi
cmake --build "$build" --target fieldguide_tests >/dev/null

# shellcheck source=tools/sanitizer_env.sh
source tools/sanitizer_env.sh
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

count=$((last - first + 1))
start=$(date +%s)
pids=()
for ((j = 0; j < jobs; j++)); do
    from=$((first + count * j / jobs))
    to=$((first + count * (j + 1) / jobs - 1))
    ((to >= from)) || continue
    (cd "$build/tests" && FG_MONKEY_SEEDS=$from-$to FG_MONKEY_STEPS=$steps \
        /usr/bin/time -f "peak %M kB" -o "$logs/$j.mem" \
        ./fieldguide_tests --gtest_filter='Seeds/MonkeyWalk.*' >"$logs/$j.log" 2>&1) &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
seconds=$(($(date +%s) - start))

cat "$logs"/*.log | grep -E '^(monkey: seed [0-9]+, step|  (its walk|walk it again))|ERROR: |runtime error' || true
cat "$logs"/*.log | awk '/^monkey: seeds/ { events += $4; commands += $6 }
    END { printf "soak: %d events, %d driver commands\n", events, commands }'
echo "soak: seeds $seeds ($count walks of $steps events), $jobs processes, ${seconds} s"
for f in "$logs"/*.mem; do
    echo "soak: process $(basename "$f" .mem): $(tail -1 "$f")"
done
if ((failed)); then
    echo "soak: FAILED" >&2
    exit 1
fi
echo "soak: every walk passed"
