#pragma once

#include "platform/text.h"
#include "startup/options.h"

namespace velumbra {

enum class StartupAction {
    LoadBackdrop,       // no running instance: run as usual
    End,                // leave the running instance alone
    CloseAndEnd,        // "/rs" or "/rh": close it silently
    CloseReportAndEnd,  // "/r": close it and say so
};

// className is read only when a window with the backdrop's caption was found.
StartupAction ChooseStartupAction(const Options& options, bool windowFound, Text className);

// The program's entry: with "/?" shows the switches and ends; ends at once
// when another instance runs (closing it first when asked); else loads the
// backdrop. False when the backdrop could not be loaded; the caller then ends
// with a failure status.
bool Startup();

}  // namespace velumbra
