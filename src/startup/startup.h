// The program's start: "/?", the look for a running instance, and the load
// of the backdrop.
#pragma once

#include "backdrop/backdrop.h"
#include "platform/platform.h"

namespace velumbra {

// What the start comes to.
struct StartupAnswer {
    bool run = false;    // run on the message loop; else end with exitStatus
    int exitStatus = 0;  // when it ends
    // A box to show first, or nullptr, with its icon: a report, or a text
    // written here (a warning, the help). While it is open, a backdrop that
    // runs goes on tracking.
    const char* report = nullptr;
    bool hasText = false;
    BoxIcon reportIcon = BoxIcon::Information;
    static constexpr std::size_t kTextSize = 2048;
    char text[kTextSize];

    const char* Box() const { return hasText ? text : report; }
};

// With "/?" the switches are shown and nothing else happens. Otherwise,
// under the start-up lock: a running instance is left alone or closed as the
// switches say, and this start ends; with none running the backdrop is loaded
// and the program runs. The lock is let go before any box is shown.
StartupAnswer Startup(Platform os, Backdrop& backdrop);

// The whole program on a platform: the start, its box, the message loop.
// Returns the exit status.
int RunProgram(Platform os);

}  // namespace velumbra
