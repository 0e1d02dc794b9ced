#!/usr/bin/env bash
# Starts or stops what the Windows-side tests run on: an Xvfb screen on a free
# display and a Wine prefix made once per build tree; lanes, each a screen of
# its own with a copy of that prefix (so a Wine server of its own: its own
# foreground, keys, windows and mutexes), on which groups run side by side;
# or, for the groups on two monitors, an Xephyr screen with two heads on an
# Xvfb screen of its own, with a copy of that prefix that reads the monitors
# through Xinerama, and a work area smaller than the primary monitor. The
# screens keep what is set on them (-noreset) when the last program leaves.
# Every program the tests run is 32-bit: the prefix is a 32-bit one (half the
# size of one that holds the 64-bit files too), and each copy of it shares
# its files with it (hard links): Wine reads them and never writes them in
# place (its registry it saves to a new file, renamed over the old), so that
# a copy costs the disk next to nothing. Copies are kept for the next run.
#   wine-env.sh start STATE_DIR             wine-env.sh stop STATE_DIR
#   wine-env.sh start-lanes STATE_DIR COUNT wine-env.sh stop-lanes STATE_DIR
#   wine-env.sh start-monitors STATE_DIR PREFIX_TO_COPY [three]
set -euo pipefail

action=$1
state=$2
mkdir -p "$state"
export WINEPREFIX="$state/prefix"
export WINEARCH=win32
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
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$state/display" \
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
    if [ ! -f "$WINEPREFIX/.velumbra-ready-32" ]; then
        wineboot -i >"$state/wineboot.log" 2>&1 || true
        wineserver -w
        # Without a window manager, Wine waits about 2 s on every hide of a
        # screen-sized window unless it manages the windows itself.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.velumbra-ready-32"
    fi
}

# A display server on a free display: SERVER ARGUMENTS..., on $DISPLAY when
# one is set; its number goes to $state/NAME.display, its pid to NAME.pid.
start_server() {
    local name=$1
    shift
    rm -f "$state/$name.display"
    "$@" -displayfd 3 -nolisten tcp -noreset 3>"$state/$name.display" >"$state/$name.log" 2>&1 &
    echo $! >"$state/$name.pid"
    for _ in $(seq 1 100); do
        [ -s "$state/$name.display" ] && return
        sleep 0.1
    done
    echo "$name did not start" >&2
    cat "$state/$name.log" >&2
    exit 1
}

# A copy of prefix FROM at TO whose files are FROM's own (hard links), but
# for the registry's, which are copies.
copy_prefix() {
    rm -rf "$2"
    cp -al "$1" "$2"
    local file
    for file in "$2"/*.reg; do
        cp --remove-destination "$1/${file##*/}" "$file"
    done
}

stop_server() {
    if [ -f "$state/$1.pid" ]; then
        kill "$(cat "$state/$1.pid")" 2>/dev/null || true
        rm -f "$state/$1.pid" "$state/$1.display"
    fi
}

# Two heads, as Wine sees them: (0,0)-(1024,768), primary, with the work area
# (0,0)-(1024,700), and (1024,0)-(1824,600). With "three": (-1024,0)-(0,768),
# left of the primary, (0,0)-(800,600), primary (Wine's PrimaryMonitor takes
# the second head, and (0,0) is where that begins), and (800,0)-(1440,480).
start_monitors() {
    local source_prefix=$1 layout=${2:-two}
    if ! { [ -f "$state/xephyr.pid" ] && kill -0 "$(cat "$state/xephyr.pid")" 2>/dev/null; }; then
        stop_server xephyr
        stop_server host-xvfb
        if [ "$layout" = three ]; then
            start_server host-xvfb Xvfb -screen 0 2600x1000x24
            DISPLAY=":$(cat "$state/host-xvfb.display")" start_server xephyr Xephyr +xinerama \
                -screen 1024x768 -screen 800x600 -screen 640x480
        else
            start_server host-xvfb Xvfb -screen 0 2000x1000x24
            DISPLAY=":$(cat "$state/host-xvfb.display")" \
                start_server xephyr Xephyr +xinerama -screen 1024x768 -screen 800x600
            # A work area smaller than the primary monitor, as under a
            # taskbar, read by Wine when its server starts on this display.
            DISPLAY=":$(cat "$state/xephyr.display")" \
                xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1824, 700"
        fi
    fi
    cp "$state/xephyr.display" "$state/display"
    export DISPLAY=":$(cat "$state/display")"
    if [ ! -f "$WINEPREFIX/.velumbra-ready-32" ]; then
        rm -rf "$WINEPREFIX"
        if [ -f "$source_prefix/.velumbra-ready-32" ]; then
            copy_prefix "$source_prefix" "$WINEPREFIX"
            rm -f "$WINEPREFIX/.velumbra-ready-32"
        else
            wineboot -i >"$state/wineboot.log" 2>&1 || true
            wineserver -w
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        fi
        # Xvfb's RandR shows one screen only; Xinerama shows Xephyr's heads.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /t REG_SZ /d N /f >/dev/null 2>&1
        if [ "$layout" = three ]; then
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v PrimaryMonitor /t REG_SZ /d 1 /f \
                >/dev/null 2>&1
        fi
        wineserver -w
        touch "$WINEPREFIX/.velumbra-ready-32"
    fi
}

# Lane I's state: STATE_DIR/lane-I, with its own screen and prefix, copied
# from the one made in STATE_DIR (its server stopped first, so that the copy
# is whole). A lane's prefix is kept from one run to the next.
start_lanes() {
    local count=$1 base=$state lane starting=()
    start_screen
    make_prefix
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    for lane in $(seq 0 $((count - 1))); do
        (
            state=$base/lane-$lane
            mkdir -p "$state"
            export WINEPREFIX="$state/prefix"
            if [ ! -f "$WINEPREFIX/.velumbra-ready-32" ]; then
                copy_prefix "$base/prefix" "$WINEPREFIX"
            fi
            start_screen
        ) &
        starting+=($!)
    done
    # Not a plain wait: the screen started above runs on in the background.
    wait "${starting[@]}"
    for lane in $(seq 0 $((count - 1))); do
        [ -s "$base/lane-$lane/display" ] || { echo "lane $lane did not start" >&2; exit 1; }
    done
}

stop_lanes() {
    local base=$state lane
    for lane in "$base"/lane-*; do
        [ -d "$lane" ] || continue
        state=$lane
        export WINEPREFIX="$state/prefix"
        if [ -d "$WINEPREFIX" ] && [ -f "$state/display" ]; then
            DISPLAY=":$(cat "$state/display")" wineserver -k 2>/dev/null || true
        fi
        if [ -f "$state/xvfb.pid" ]; then
            kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
            rm -f "$state/xvfb.pid" "$state/display"
        fi
    done
    state=$base
    export WINEPREFIX="$state/prefix"
}

case $action in
    start)
        start_screen
        make_prefix
        ;;
    start-lanes)
        start_lanes "$3"
        ;;
    stop-lanes)
        stop_lanes
        "$0" stop "$state"
        ;;
    start-monitors)
        start_monitors "$3" "${4:-two}"
        ;;
    stop-monitors)
        if [ -d "$WINEPREFIX" ] && [ -f "$state/display" ]; then
            DISPLAY=":$(cat "$state/display")" wineserver -k 2>/dev/null || true
        fi
        stop_server xephyr
        stop_server host-xvfb
        rm -f "$state/display"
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
        echo "usage: $0 start|stop|stop-lanes|stop-monitors STATE_DIR, start-lanes STATE_DIR COUNT," \
            "or start-monitors STATE_DIR PREFIX [three]" >&2
        exit 2
        ;;
esac
