#!/usr/bin/env bash
# Runs a Windows program of this build under Wine on the test screen that
# wine-env.sh started (VELUMBRA_E2E_STATE names its state folder); or, where
# none is named and CTest handed out a lane (VELUMBRA_E2E_LANES names the
# lanes' folder, CTEST_RESOURCE_GROUP_0_LANES which one), on that lane.
set -euo pipefail
if [ -z "${VELUMBRA_E2E_STATE:-}" ] && [ -n "${VELUMBRA_E2E_LANES:-}" ] &&
    [ -n "${CTEST_RESOURCE_GROUP_0_LANES:-}" ]; then
    lane=${CTEST_RESOURCE_GROUP_0_LANES#id:}
    lane=${lane%%,*}
    export VELUMBRA_E2E_STATE=$VELUMBRA_E2E_LANES/lane-$lane
    export VELUMBRA_WINE_STDERR=$VELUMBRA_E2E_STATE/wine-stderr.log
fi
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
