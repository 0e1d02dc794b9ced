// "/private": whether Windows can keep a window out of screen captures and
// screen sharing. WDA_EXCLUDEFROMCAPTURE came with Windows 10, version 2004
// (build 19041); the older affinity, WDA_MONITOR, would show the backdrop
// black in captures instead, which no user wants.
#pragma once

#include "base/values.h"

namespace velumbra {

bool CanKeepOutOfCaptures(const SystemVersion& version);

}  // namespace velumbra
