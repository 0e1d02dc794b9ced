// The window-manager calls of one tracking pass that changes nothing, in
// each mode, counted through the recording platform of the unit tests.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct PassCalls {
    std::string mode;   // "default", or the switches
    std::string calls;  // the calls, in order
    std::size_t count = 0;
    std::size_t changes = 0;  // calls that change a window
    bool byMonitor = false;   // the mode covers by the monitor of the window in front
    int pinned = 0;           // windows pinned lit ("/pin="), each looked at once
};

std::vector<PassCalls> CountPassCalls();

}  // namespace bench
