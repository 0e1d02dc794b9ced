#!/usr/bin/env bash
# Starts or stops what the Windows-side tests run on: an Xvfb screen on a free
# display and a Wine prefix made once per build tree.
#   wine-env.sh start STATE_DIR    wine-env.sh stop STATE_DIR
set -euo pipefail

action=$1
state=$2
mkdir -p "$state"
export WINEPREFIX="$state/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

start_screen() {
    # A display of the user's own, when one is given.
    if [ -n "${VELUMBRA_USE_DISPLAY:-}" ]; then
        echo "${VELUMBRA_USE_DISPLAY#*:}" >"$state/display"
        return
    fi
    if [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then
        return
    fi
    # -displayfd picks a free display and writes its number once it is ready.
    rm -f "$state/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$state/display" \
        >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    for _ in $(seq 1 100); do
        [ -s "$state/display" ] && break
        sleep 0.1
    done
    [ -s "$state/display" ] || { echo "Xvfb did not start" >&2; cat "$state/xvfb.log" >&2; exit 1; }
}

make_prefix() {
    export DISPLAY=":$(cat "$state/display")"
    if [ ! -f "$WINEPREFIX/.velumbra-ready" ]; then
        wineboot -i >"$state/wineboot.log" 2>&1 || true
        wineserver -w
        # Without a window manager, Wine waits about 2 s on every hide of a
        # screen-sized window unless it manages the windows itself.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.velumbra-ready"
    fi
}

case $action in
    start)
        start_screen
        make_prefix
        ;;
    stop)
        if [ -d "$WINEPREFIX" ] && [ -f "$state/display" ]; then
            DISPLAY=":$(cat "$state/display")" wineserver -k 2>/dev/null || true
        fi
        if [ -f "$state/xvfb.pid" ]; then
            kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
            rm -f "$state/xvfb.pid" "$state/display"
        fi
        ;;
    *)
        echo "usage: $0 start|stop STATE_DIR" >&2
        exit 2
        ;;
esac
