#!/usr/bin/env bash
# Velumbra's main job, under Wine: builds velumbra.exe, opens Wine's own
# console running cmd.exe, starts velumbra.exe with "/terminals" (Wine's
# console is a terminal of its own class, "WineConsoleClass") and the given
# switches, and saves a screenshot of the console in front of the backdrop.
# Where no DISPLAY is given, all of it runs on a virtual Xvfb screen.
#   scripts/run.sh [velumbra switches, e.g. /color=402010 or /opacity=60]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh
cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686 -j "$(nproc)" --target velumbra >/dev/null

state=$root/build/run-state
if [ -n "${DISPLAY:-}" ]; then
    VELUMBRA_USE_DISPLAY=$DISPLAY bash tests/e2e/wine-env.sh start "$state"
else
    bash tests/e2e/wine-env.sh start "$state"
fi
trap 'bash tests/e2e/wine-env.sh stop "$state"' EXIT

export VELUMBRA_E2E_STATE=$state
export DISPLAY=":$(cat "$state/display")"
run=tests/e2e/wine-run.sh

# Wine's console for cmd.exe, in front.
"$run" start cmd.exe
console=""
for _ in $(seq 1 100); do
    console=$(xdotool search --name "cmd.exe" 2>/dev/null | head -n 1 || true)
    [ -n "$console" ] && break
    sleep 0.1
done
[ -n "$console" ] || { echo "Wine's console did not open" >&2; exit 1; }
sleep 1

"$run" build/mingw-i686/velumbra.exe /terminals "$@" &
# Up at once behind the console; give Wine a moment to draw it, and a fade
# the time to end.
sleep 3

# Wine draws the backdrop above the console on the X screen, though it lies
# behind it in Wine's own z-order: raise the console's X window for the
# picture.
xdotool windowraise "$console"
sleep 0.5
shot=$root/build/velumbra-screenshot.png
import -window root "$shot"
echo "$shot"
