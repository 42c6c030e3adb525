#!/usr/bin/env bash
# Loading the shipped content held against reading its files (bench/content_load_bench.cpp): the CPU of the load,
# every thread counted, over the CPU of one thread that reads every file whole, and the wall time of each.
#
#   bench/content_load.sh [BUILD_DIR]
#
# Medians of REPS repetitions (default 9) of each; the target is a CPU ratio of at most 2.
set -euo pipefail

build=${1:-build}
bench=$build/bench/content_load_bench
if [[ ! -x $bench ]]; then
    echo "content_load: $bench is missing; build the project with its benchmarks first" >&2
    exit 1
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$bench" --benchmark_repetitions="${REPS:-9}" --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$out" 2>/dev/null
python3 - "$out" <<'PY'
import json, sys
rows = {b["run_name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
load, read = rows["BM_LoadContent"], rows["BM_ReadContentFiles"]
print(f"loading the content: CPU ratio {load['cpu_time'] / read['cpu_time']:.2f} (target 2.00): "
      f"load {load['cpu_time']:.1f} ms CPU, {load['real_time']:.1f} ms wall; "
      f"reading its {int(read['files'])} files {read['cpu_time']:.1f} ms CPU")
PY
