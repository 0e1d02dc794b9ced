// What the system the program runs on has, read from its version once, at
// the load: the ways to hear of other windows, the icon's record, and
// whether a window can be kept out of screen captures. What only a look-up
// tells (a function older systems lack) is looked up where it is used.
#pragma once

#include "base/values.h"

namespace velumbra {

struct SystemFacts {
    // RegisterShellHookWindow came with version 5 (Windows 2000); before
    // it SHELL32's export by ordinal 181 registers.
    bool shellHookWindow = false;
    // SetWinEventHook: Windows 98 (4.10) and 2000 (5.0) on, not 95 or NT 4.0.
    bool windowEvents = false;
    // The icon's record of Windows 2000 and later, with a tip of 128
    // characters; before it the first, with 64.
    bool trayRecordOf2000 = false;
    // WDA_EXCLUDEFROMCAPTURE: Windows 10, version 2004 (build 19041), on. The
    // older affinity, WDA_MONITOR, would show the backdrop black in captures,
    // which no user wants.
    bool keepsOutOfCaptures = false;
};

// The major version is read as a signed number, and a failed query reads 0s.
SystemFacts FactsOf(const SystemVersion& version);

}  // namespace velumbra
