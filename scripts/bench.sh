#!/usr/bin/env bash
# Benchmarks velumbra.exe under Wine on a virtual screen against the floor
# (the least any program can do for the same job) and a bare window, in one
# run, and on two monitors; prints one Markdown table, also written to
# build/bench-results.md, and draws the reaction times as
# build/bench-latency.png. Asserts nothing. With --docs, the table and the
# picture also go to docs/ (docs/benchmark-results.md, docs/bench-latency.png).
# With --idle, only the idle cost of Velumbra started with each set of
# switches given (an empty one for none), beside the floors.
#   scripts/bench.sh [--docs] [TRIALS [IDLE_SECONDS [PERIODS [CYCLES]]]]   (default 200 60 5 1000)
#   scripts/bench.sh --idle IDLE_SECONDS PERIODS SWITCHES...
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
docs=""
idle_only=""
if [ "${1:-}" = --idle ]; then
    idle_only=yes
elif [ "${1:-}" = --docs ]; then
    docs=yes
    shift
fi
trials=${1:-200}
idle=${2:-60}
periods=${3:-5}
cycles=${4:-1000}

bash scripts/install-deps.sh
cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686 -j "$(nproc)" >/dev/null

state=$root/build/bench-state
monitors=$root/build/bench-monitors-state
bash tests/e2e/wine-env.sh start "$state"
if [ -n "$idle_only" ]; then
    trap 'bash tests/e2e/wine-env.sh stop "$state"' EXIT
    VELUMBRA_E2E_STATE=$state bash tests/e2e/wine-run.sh build/mingw-i686/velumbra_bench.exe "$@"
    exit 0
fi
trap 'bash tests/e2e/wine-env.sh stop-monitors "$monitors"; bash tests/e2e/wine-env.sh stop "$state"' EXIT
bash tests/e2e/wine-env.sh start-monitors "$monitors" "$state/prefix"
export VELUMBRA_E2E_STATE=$state
export VELUMBRA_BENCH_MONITORS_STATE=$monitors

bash bench/table.sh build/mingw-i686 build "$trials" "$idle" "$periods" "$cycles"
echo
echo "written to $root/build/bench-results.md and $root/build/bench-latency.png"
if [ -n "$docs" ]; then
    cp build/bench-results.md docs/benchmark-results.md
    cp build/bench-latency.png docs/bench-latency.png
    echo "and to $root/docs/benchmark-results.md and $root/docs/bench-latency.png"
fi
