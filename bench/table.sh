#!/usr/bin/env bash
# Runs the benchmark under Wine on the screen that VELUMBRA_E2E_STATE names,
# and its rows on two monitors on the one VELUMBRA_BENCH_MONITORS_STATE
# names, and writes its table (OUT/bench-results.md) and the picture of the
# reaction times (OUT/bench-latency.png). With --check, also fails unless
# the table is whole: every row with a figure, every goal with its answer.
#   table.sh BUILD_DIR OUT_DIR TRIALS IDLE_SECONDS PERIODS CYCLES [--check]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
out=$2
trials=$3
idle=$4
periods=$5
cycles=$6
check=${7:-}
mkdir -p "$out"
table=$out/bench-results.md
samples=$out/bench-latency.dat
picture=$out/bench-latency.png
rm -f "$table" "$samples" "$picture"

exe=$build/velumbra.exe
size=$(stat -c %s "$exe")
floor_size=$(stat -c %s "$build/bench_floor.exe")
headers=$(i686-w64-mingw32-objdump -p "$exe")
imports=$(awk '/DLL Name:/ {print $3}' <<<"$headers" | sort -u | tr '\n' ' ')
subsystem=$(awk '/^MajorSubsystemVersion/ {ma=$2} /^MinorSubsystemVersion/ {mi=$2} END {print ma "." mi}' <<<"$headers")
machine=$(grep -o 'file format [a-z0-9-]*' <<<"$headers" | awk '{print $3}')
shellhook=$(grep -c RegisterShellHookWindow <<<"$headers" || true)
cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //' || echo unknown)
when=$(date -u '+%Y-%m-%d %H:%M UTC')
yes_no() { if "$@"; then echo yes; else echo no; fi; }
only_system_dlls() { ! tr ' ' '\n' <<<"$imports" | sed '/^$/d' | grep -qviE '^(kernel32|user32|gdi32)\.dll$'; }

{
    echo "Velumbra benchmark, $when, $(nproc) cores ($cpu), $(wine --version) on Xvfb;"
    echo "$trials trials, $periods idle periods of $idle s, $cycles cycles. Floor: bench/floor.cpp, the least any program can do for the same job (built again with Velumbra's posted request, and with its hook's pass-on of every message, to measure what each adds); second floor: a copy of the floor run beside it, whose figures against the floor are the measurement's own spread; bare window: bench/baseline.cpp (shows and hides when asked, does nothing on its tick)."
    echo
    "$here/../tests/e2e/wine-run.sh" "$build/velumbra_bench.exe" --trials "$trials" \
        --idle-seconds "$idle" --periods "$periods" --cycles "$cycles" --samples "$samples"
    VELUMBRA_E2E_STATE=${VELUMBRA_BENCH_MONITORS_STATE:?names the screen of two monitors} \
        "$here/../tests/e2e/wine-run.sh" "$build/velumbra_bench.exe" --trials "$trials" --only monitors
    echo "| size of the exe | $size bytes | $floor_size bytes (no resources) | $(awk "BEGIN {printf \"%.2f\", $size/$floor_size}") | | | | at most 40960 bytes | $(yes_no [ "$size" -le 40960 ]) |"
    echo "| imported DLLs | $imports | | | | | | KERNEL32 USER32 GDI32 | $(yes_no only_system_dlls) |"
    echo "| RegisterShellHookWindow imported | $([ "$shellhook" -eq 0 ] && echo no || echo yes) | | | | | | no | $(yes_no [ "$shellhook" -eq 0 ]) |"
    echo "| machine, subsystem version | $machine, GUI $subsystem | | | | | | i686, GUI 4.0 | $(yes_no [ "$machine" = pei-i386 ] && [ "$subsystem" = 4.0 ]) |"
    echo
    echo "Goals, as the last two columns check them:"
    echo
    echo "- *at most N x floor*: Velumbra's figure over the floor's, both as the table prints them, is at most N; a ratio equal to N meets it. Every ratio is taken from the figures printed beside it."
    echo "- *at most 1.05 x floor, or within the second floor's range* (idle CPU): each period's ratio is taken from that period's figures at 0.1 ms; the median of the periods' ratios is at most 1.05, or no higher than the highest ratio the second floor showed against the floor in the same periods. The ratio cells show the median with the range of the periods in brackets."
    echo "- *no change*: a tracking pass that finds the backdrop as it should be calls nothing that changes a window (no PlaceBehind, Fit, ShowWithoutActivation or Hide); its reads are listed beside the count."
    echo "- *no growth*: the figure at the last cycle is not above the one at cycle 100."
    echo "- *at most 33 ms (two frames)*: the p99 of the time from the show to the fade's end, less the fade's length, is at most two frames of 60 a second."
} | tee "$table"

gnuplot -e "samples='$samples'; output='$picture'; title_text='Reaction to a notification under Wine, $when, $trials trials each'" \
    "$here/latency.gp"

[ "$check" = --check ] || exit 0

# Whole: the sections are all there, each row has its seven cells and a
# figure, each goal its answer, and no reaction or start went missing.
fail=0
problem() { echo "incomplete table: $*" >&2; fail=1; }
while IFS= read -r row; do
    case $row in ''|'#'*) continue ;; esac
    grep -qF -- "$row" "$table" || problem "no row \"$row\""
done <"$here/rows.txt"
while IFS= read -r line; do
    cells=$(awk -F'|' '{print NF - 2}' <<<"$line")
    [ "$cells" -eq 9 ] || { problem "$cells cells: $line"; continue; }
    figure=$(awk -F'|' '{gsub(/^ +| +$/, "", $3); print $3}' <<<"$line")
    floor=$(awk -F'|' '{gsub(/^ +| +$/, "", $4); print $4}' <<<"$line")
    goal=$(awk -F'|' '{gsub(/^ +| +$/, "", $9); print $9}' <<<"$line")
    met=$(awk -F'|' '{gsub(/^ +| +$/, "", $10); print $10}' <<<"$line")
    [ -n "$figure" ] || problem "no figure: $line"
    case $figure in *"not found"*|*"not measured"*|*"did not start"*) problem "no measurement: $line" ;; esac
    if [ -n "$goal" ]; then
        case $met in yes|no|n/a) ;; *) problem "no answer to the goal: $line" ;; esac
        case $goal in *floor*) [ -n "$floor" ] || problem "no floor figure: $line" ;; esac
    fi
    case $line in *"never came"*) problem "$line" ;; esac
done < <(grep '^| ' "$table" | grep -v '^| figure |')
[ -s "$picture" ] && [ "$(head -c 4 "$picture" | od -An -c | tr -d ' ')" = "211PNG" ] ||
    problem "no picture at $picture"
[ $fail -eq 0 ] && echo "table whole, picture drawn: $picture"
exit $fail
