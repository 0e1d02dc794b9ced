#pragma once

#include "platform/text.h"

namespace velumbra {

enum class StartupAction {
    LoadBackdrop,       // no running instance: run as usual
    End,                // leave the running instance alone
    CloseAndEnd,        // "/rs" or "/rh": close it silently
    CloseReportAndEnd,  // "/r": close it and say so
};

// commandLine is already lower-cased; className is read only when a window
// with the backdrop's caption was found.
StartupAction ChooseStartupAction(Text commandLine, bool windowFound, Text className);

// The program's entry: ends at once when another instance runs (closing it
// first when asked), else loads the backdrop. False when the backdrop could
// not be loaded; the caller then ends with a failure status.
bool Startup();

}  // namespace velumbra
