#!/usr/bin/env bash
# Runs a Windows program of this build under Wine on the test screen that
# wine-env.sh started (VELUMBRA_E2E_STATE names its state folder).
set -euo pipefail
state=${VELUMBRA_E2E_STATE:?VELUMBRA_E2E_STATE names the folder wine-env.sh start made}
export WINEPREFIX="$state/prefix"
export DISPLAY=":$(cat "$state/display")"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's own messages (its stubs say when they are called) go to a log the
# harness can read, when one is named.
if [ -n "${VELUMBRA_WINE_STDERR:-}" ]; then
    exec wine "$@" 2>>"$VELUMBRA_WINE_STDERR"
fi
exec wine "$@"
