// What a start does about a running instance.
#pragma once

#include "base/text.h"
#include "rules/line/options.h"

namespace velumbra {

enum class StartupAction {
    LoadBackdrop,       // no running instance: run as usual
    End,                // leave the running instance alone
    CloseAndEnd,        // "/rs", "/rh" or "/close": close it silently
    CloseReportAndEnd,  // "/r": close it and say so
    NothingToClose,     // "/close" with none running: end, and never start one
    SendCommand,        // "/set", "/pause", "/resume", "/toggle": the running one takes it
    NothingToCommand,   // ...with none running: end, and never start one
};

// className is read only when a window with the backdrop's caption was found.
StartupAction ChooseStartupAction(const Command& command, bool windowFound, Text className);

}  // namespace velumbra
