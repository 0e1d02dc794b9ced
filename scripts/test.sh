#!/usr/bin/env bash
# Every test: installs what is missing, builds the Linux side (with GCC, with
# clang, and under the sanitizers with the fuzzer), a 64-bit Windows build
# that keeps the code 64-bit clean, and velumbra.exe with its harness; then
# runs the unit tests, the bounded fuzzing run and the end-to-end tests
# under Wine side by side, the last on lanes of Xvfb screens that the tests
# start and stop themselves. Each tree's output is printed once it is done.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

logs=build/test-logs
mkdir -p "$logs"
pids=()
names=()
start() {  # NAME COMMAND...: in the background, its output to $logs/NAME.log
    local name=$1
    shift
    "$@" >"$logs/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
}
# Waits for each started, prints its output, and stops here if one failed.
finish() {  # WHAT
    local failed=() status i
    for i in "${!pids[@]}"; do
        status=0
        wait "${pids[$i]}" || status=$?
        echo "=== ${names[$i]}: $1 $([ $status -eq 0 ] && echo passed || echo "FAILED ($status)")"
        cat "$logs/${names[$i]}.log"
        [ $status -eq 0 ] || failed+=("${names[$i]}")
    done
    pids=()
    names=()
    if [ ${#failed[@]} -gt 0 ]; then
        echo "FAILED: $1 of ${failed[*]}" >&2
        exit 1
    fi
}

# Every tree first, side by side: the install check (a test of the Windows
# tree) looks at what each of them uses. They must build without a warning.
presets=(host fuzz host-clang mingw-x86_64 mingw-i686)
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >"$logs/configure-$preset.log" 2>&1 ||
        { cat "$logs/configure-$preset.log"; exit 1; }
done
for preset in "${presets[@]}"; do
    start "$preset" cmake --build --preset "$preset" -j "$jobs"
done
finish build

# The Windows tree's groups run on as many lanes as it made, beside the
# checks that need none; the other trees' tests beside them.
lanes=$(sed -n 's/^VELUMBRA_E2E_LANES:STRING=//p' build/mingw-i686/CMakeCache.txt)
start mingw-i686 ctest --preset mingw-i686 --no-tests=error -j "$((lanes + 2))"
start fuzz ctest --preset fuzz --no-tests=error
start host ctest --preset host --no-tests=error
start host-clang ctest --preset host-clang --no-tests=error
finish ctest
# What the run leaves on the disk: the trees, and the Windows tree's Wine
# prefixes (their copies share its files, so du counts each file once).
echo "every test passed; the run leaves $(du -sh build | cut -f1) in build/ (the Wine prefixes:" \
    "$(du -shc build/mingw-i686/e2e-*state | tail -1 | cut -f1))"
