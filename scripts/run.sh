#!/usr/bin/env bash
# Velumbra's main job, under Wine: builds velumbra.exe, puts a stand-in
# console window (class "ConsoleWindowClass") in front, starts velumbra.exe
# with the given arguments, and saves a screenshot of the console in front of
# the backdrop. Where no DISPLAY is given, all of it runs on a virtual Xvfb
# screen.
#   scripts/run.sh [velumbra arguments, e.g. /color=ff0000]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh
cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686 -j "$(nproc)" >/dev/null

state=$root/build/run-state
if [ -n "${DISPLAY:-}" ]; then
    VELUMBRA_USE_DISPLAY=$DISPLAY bash tests/e2e/wine-env.sh start "$state"
else
    bash tests/e2e/wine-env.sh start "$state"
fi
cleanup() {
    [ -n "${console_pid:-}" ] && kill "$console_pid" 2>/dev/null || true
    [ -n "${velumbra_pid:-}" ] && kill "$velumbra_pid" 2>/dev/null || true
    bash tests/e2e/wine-env.sh stop "$state"
}
trap cleanup EXIT

export VELUMBRA_E2E_STATE=$state
export DISPLAY=":$(cat "$state/display")"
run=tests/e2e/wine-run.sh
exe=build/mingw-i686

"$run" "$exe/velumbra_e2e.exe" --console &
console_pid=$!
sleep 2
"$run" "$exe/velumbra.exe" "$@" &
velumbra_pid=$!
# The backdrop comes up at once behind the console; give Wine a moment to
# draw it.
sleep 2

# Wine shows the backdrop above the console on the X screen even though it
# lies behind it in Wine's own z-order; raise the console's X window for the
# picture.
window=$(xdotool search --name "Command Prompt" | head -n 1)
[ -n "$window" ] && xdotool windowraise "$window"
sleep 0.5
shot=$root/build/velumbra-screenshot.png
import -window root "$shot"
echo "$shot"
