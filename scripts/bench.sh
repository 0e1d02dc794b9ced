#!/usr/bin/env bash
# Benchmarks velumbra.exe under Wine on a virtual screen against the floor
# (the least any program can do for the same job) and a bare window, in one
# run, and on two monitors; prints one Markdown table, also written to
# build/bench-results.md, and draws the reaction times as
# build/bench-latency.png. Asserts nothing. With --docs, the table and the
# picture also go to docs/ (docs/benchmark-results.md, docs/bench-latency.png).
# With --only, the sections named alone (bench/bench.cpp lists them), with
# what follows -- given to the benchmark as it is: the idle cost of chosen
# switches is --only modes -- --idle-seconds 20 --periods 3 --switches /tray.
#   scripts/bench.sh [--docs] [TRIALS [IDLE_SECONDS [PERIODS [CYCLES]]]]   (default 200 60 5 1000)
#   scripts/bench.sh --only SECTION... [-- OPTION...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
docs=""
only=()
options=()
if [ "${1:-}" = --only ]; then
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do only+=("$1"); shift; done
    [ "${1:-}" = -- ] && shift
    options=("$@")
elif [ "${1:-}" = --docs ]; then
    docs=yes
    shift
fi
trials=${1:-200}
idle=${2:-60}
periods=${3:-5}
cycles=${4:-1000}

build_preset mingw-i686

state=$root/build/bench-state
monitors=$root/build/bench-monitors-state
bash tests/e2e/wine-env.sh start "$state"
trap 'bash tests/e2e/wine-env.sh stop-monitors "$monitors"; bash tests/e2e/wine-env.sh stop "$state"' EXIT
bash tests/e2e/wine-env.sh start-monitors "$monitors" "$state/prefix"
export VELUMBRA_E2E_STATE=$state
export VELUMBRA_BENCH_MONITORS_STATE=$monitors

if [ ${#only[@]} -gt 0 ]; then
    # The sections on two monitors run on that screen.
    [[ " ${only[*]} " == *" monitors "* ]] && export VELUMBRA_E2E_STATE=$monitors
    bash tests/e2e/wine-run.sh build/mingw-i686/velumbra_bench.exe --only "${only[@]}" "${options[@]}"
    exit 0
fi
bash bench/table.sh build/mingw-i686 build "$trials" "$idle" "$periods" "$cycles"
echo
echo "written to $root/build/bench-results.md and $root/build/bench-latency.png"
if [ -n "$docs" ]; then
    cp build/bench-results.md docs/benchmark-results.md
    cp build/bench-latency.png docs/bench-latency.png
    echo "and to $root/docs/benchmark-results.md and $root/docs/bench-latency.png"
fi
