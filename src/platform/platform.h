// The one seam between the program and Windows, in its four parts: what the
// program does to its own window, what it asks about other windows, its own
// run, and its icon in the notification area. The Win32 side implements
// them (src/win32); the host tests use a recording fake.
#pragma once

#include "platform/other_windows.h"
#include "platform/own_window.h"
#include "platform/program_run.h"
#include "platform/tray_area.h"

namespace velumbra {

struct Platform {
    OwnWindow& window;
    OtherWindows& windows;
    ProgramRun& run;
    TrayArea& tray;
};

}  // namespace velumbra
