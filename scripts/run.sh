#!/usr/bin/env bash
# Velumbra's main job, under Wine, in a picture: builds velumbra.exe, opens
# Wine's notepad with a few lines of text and, in front of it, Wine's own
# console running cmd.exe, starts velumbra.exe with "/terminals" (Wine's
# console is a terminal of its own class, "WineConsoleClass") and the given
# switches, on a screen with a compositing manager (so that "/opacity=" can
# dim), and saves a picture of it. Where no DISPLAY is given, all of it runs
# on a virtual Xvfb screen. With --pin, a second notepad beside the console
# is pinned lit with "/pin=ctrl+alt+p", the key pressed on it. Before the
# picture is saved, what it is to show is checked from outside (the
# backdrop behind the console, the window behind it covered, the pinned one
# cut out); then the picture itself, at those windows' places. Any of it
# missing fails, saying which.
usage() {
    cat <<'USAGE'
usage: scripts/run.sh [--picture PNG] [--pin] [VELUMBRA SWITCHES...]
  Runs velumbra.exe under Wine behind Wine's own console, with a notepad
  window behind it, and saves a picture (build/velumbra-screenshot.png).
  --picture PNG  save the picture there instead
  --pin          a second notepad beside the console, pinned lit (/pin=ctrl+alt+p)
  SWITCHES       velumbra's own, e.g. /opacity=60 or /color=402010
USAGE
}
set -euo pipefail
picture=""
pin=""
while [ $# -gt 0 ]; do
    case $1 in
        --help | -h) usage; exit 0 ;;
        --picture) picture=$(realpath -m "$2"); shift 2 ;;
        --pin) pin=yes; shift ;;
        *) break ;;
    esac
done
source "$(dirname "$0")/lib.sh"
[ -n "$picture" ] || picture=$root/build/velumbra-screenshot.png

build_preset mingw-i686 velumbra_shipped velumbra_e2e

state=$root/build/run-state
if [ -n "${DISPLAY:-}" ]; then
    VELUMBRA_USE_DISPLAY=$DISPLAY bash tests/e2e/wine-env.sh start "$state"
else
    bash tests/e2e/wine-env.sh start "$state"
fi
compositor=""
cleanup() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
    bash tests/e2e/wine-env.sh stop "$state"
}
trap cleanup EXIT

export VELUMBRA_E2E_STATE=$state
export DISPLAY=":$(cat "$state/display")"
run=tests/e2e/wine-run.sh

# Blending needs a compositing manager; without one X draws a translucent
# window opaque.
xcompmgr >/dev/null 2>&1 &
compositor=$!

# A window with content of its own behind the console: notepad, moved below
# where the console opens.
text="$state/Behind the console.txt"
printf '%s\r\n' "A window behind the console." "" \
    "Velumbra paints the screen behind the console in one colour," \
    "or with /opacity= dims it, as here." "" \
    "Click this window and it comes to the front: the backdrop goes." >"$text"
"$run" notepad.exe "Z:${text//\//\\}" &
wait_window() {  # NAME: the X window whose title holds it
    local found=""
    for _ in $(seq 1 100); do
        found=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    echo "no window \"$1\" opened" >&2
    return 1
}
notepad=$(wait_window "Behind the console")
"$run" build/mingw-i686/velumbra_e2e.exe --move "Behind the console" 160 450 700 280
sleep 0.5
if [ -n "$pin" ]; then
    text="$state/Pinned beside the console.txt"
    printf '%s\r\n' "A window pinned lit." "" "Ctrl+Alt+P on it keeps it lit" \
        "beside the console; again, and" "it is dimmed with the rest." >"$text"
    "$run" notepad.exe "Z:${text//\//\\}" &
    pinned=$(wait_window "Pinned beside the console")
    "$run" build/mingw-i686/velumbra_e2e.exe --move "Pinned beside the console" 700 40 300 200
    sleep 0.5
fi

# Wine's console for cmd.exe, in front, in a folder that says nothing of
# this machine.
"$run" start /d 'C:\' cmd.exe
console=$(wait_window "cmd.exe")
sleep 1
# Wine re-syncs its own order of windows with the X stacking, where a window
# newly shown lies on top: kept out of that, the console's place above the
# backdrop in Wine's order is the one the program gave it (docs/wine.md).
"$run" build/mingw-i686/velumbra_e2e.exe --keep-order WineConsoleClass

pin_switch=()
[ -n "$pin" ] && pin_switch=(/pin=ctrl+alt+p)
"$run" build/mingw-i686/velumbra.exe /terminals "${pin_switch[@]}" "$@" &
# Up at once behind the console; give Wine a moment to draw it, and a fade
# the time to end.
sleep 3
if [ -n "$pin" ]; then
    # The key pressed on the window in front pins it; the console in front
    # again, the backdrop leaves it lit. Each is brought to the front as a
    # click would (no window manager here to ask).
    "$run" build/mingw-i686/velumbra_e2e.exe --activate "Pinned beside the console"
    sleep 0.5
    xdotool key ctrl+alt+p
    sleep 0.5
    "$run" build/mingw-i686/velumbra_e2e.exe --activate "cmd.exe"
    sleep 2
fi

# What the picture is to show, seen from outside first.
pinned_caption=()
[ -n "$pin" ] && pinned_caption=("Pinned beside the console")
if ! "$run" build/mingw-i686/velumbra_e2e.exe --check-desk WineConsoleClass \
    "Behind the console" "${pinned_caption[@]}"; then
    echo "run.sh: the desk is not as the picture's caption says (above); no picture saved" >&2
    exit 1
fi

# Wine draws the backdrop above the console on the X screen, though it lies
# behind it in Wine's own z-order, and shows no hole where the backdrop's
# region leaves a pinned window out: raise their X windows for the picture.
xdotool windowraise "$console"
[ -n "$pin" ] && xdotool windowraise "$pinned"
sleep 0.5
mkdir -p "$(dirname "$picture")"
import -window root "$picture"

# The picture itself: the notepad behind the console covered (its white
# page dimmed or painted over), and the pinned one white.
pixel() {  # X Y: "R,G,B" of the picture there
    /usr/bin/convert "$picture" -format '%[fx:int(255*p{'"$1,$2"'}.r)],%[fx:int(255*p{'"$1,$2"'}.g)],%[fx:int(255*p{'"$1,$2"'}.b)]' info:
}
centre() {  # X window: "X Y" of its middle
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}
covered=$(pixel $(centre "$notepad"))
if [ "$covered" = 255,255,255 ]; then
    echo "run.sh: in the picture the window behind the console is not covered (white at its" \
        "middle)" >&2
    exit 1
fi
if [ -n "$pin" ]; then
    lit=$(pixel $(centre "$pinned"))
    if [ "$lit" != 255,255,255 ]; then
        echo "run.sh: in the picture the pinned window is not lit ($lit at its middle)" >&2
        exit 1
    fi
fi
echo "the picture: $picture"
if [ -n "$pin" ]; then
    echo "(the console's and the pinned window were raised for it: Wine draws the backdrop" \
        "above them on the X screen, though it lies behind them; docs/wine.md says why)"
else
    echo "(the console's window was raised for it: Wine draws the backdrop above it on the" \
        "X screen, though it lies behind it; docs/wine.md says why)"
fi
