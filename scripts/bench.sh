#!/usr/bin/env bash
# Benchmarks velumbra.exe under Wine on a virtual screen, side by side with a
# baseline in the same run, and prints one Markdown table, also written to
# build/bench-results.md. Asserts nothing.
#   scripts/bench.sh [TRIALS [IDLE_SECONDS [CYCLES]]]   (default 200 60 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
trials=${1:-200}
idle=${2:-60}
cycles=${3:-1000}

bash scripts/install-deps.sh
jobs=$(nproc)
cmake --preset host >/dev/null
cmake --build --preset host -j "$jobs" --target velumbra_pass_calls >/dev/null
cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686 -j "$jobs" >/dev/null

state=$root/build/bench-state
bash tests/e2e/wine-env.sh start "$state"
trap 'bash tests/e2e/wine-env.sh stop "$state"' EXIT
export VELUMBRA_E2E_STATE=$state

exe=build/mingw-i686/velumbra.exe
size=$(stat -c %s "$exe")
imports=$(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print $3}' | sort -u | tr '\n' ' ')
headers=$(i686-w64-mingw32-objdump -p "$exe")
subsystem=$(awk '/^MajorSubsystemVersion/ {ma=$2} /^MinorSubsystemVersion/ {mi=$2} END {print ma "." mi}' <<<"$headers")
machine=$(grep -o 'file format [a-z0-9-]*' <<<"$headers" | awk '{print $3}')
shellhook=$(grep -c RegisterShellHookWindow <<<"$headers" || true)
bare_size=$(stat -c %s build/mingw-i686/bench_baseline.exe)

out=$root/build/bench-results.md
{
    echo "Velumbra benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(wine --version) on Xvfb;"
    echo "$trials trials, $idle s idle, $cycles cycles. Baseline: bench/baseline.cpp (a bare hidden window with a 1000 ms timer)."
    echo
    echo "| figure | velumbra | baseline | ratio | goal | met |"
    echo "|---|---|---|---|---|---|"
    tests/e2e/wine-run.sh build/mingw-i686/velumbra_bench.exe "$trials" "$idle" "$cycles"
    echo "| size of velumbra.exe | $size bytes | $bare_size bytes (bare window, no resources) | $(awk "BEGIN {printf \"%.2f\", $size/$bare_size}") | at most 32768 bytes | $([ "$size" -le 32768 ] && echo yes || echo no) |"
    echo "| imported DLLs | $imports | | | KERNEL32 USER32 GDI32 msvcrt | $(grep -qviE '^(kernel32|user32|gdi32|msvcrt)\.dll$' < <(tr ' ' '\n' <<<"$imports" | sed '/^$/d') && echo no || echo yes) |"
    echo "| RegisterShellHookWindow imported | $([ "$shellhook" -eq 0 ] && echo no || echo yes) | | | no | $([ "$shellhook" -eq 0 ] && echo yes || echo no) |"
    echo "| machine, subsystem version | $machine, GUI $subsystem | | | i686, GUI 4.0 | $([ "$machine" = pei-i386 ] && [ "$subsystem" = 4.0 ] && echo yes || echo no) |"
    build/host/bench/velumbra_pass_calls
} | tee "$out"
echo
echo "written to $out"
