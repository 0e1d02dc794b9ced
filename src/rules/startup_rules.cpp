#include "rules/startup_rules.h"

#include "base/protocol.h"

namespace velumbra {

StartupAction ChooseStartupAction(const Options& options, bool windowFound, Text className) {
    const bool running = windowFound && !Contains(className, MakeText(kNotInstanceMarker));
    if (options.closeOnly)
        return running ? StartupAction::CloseAndEnd : StartupAction::NothingToClose;
    if (!running) return StartupAction::LoadBackdrop;
    if (!options.close) return StartupAction::End;
    if (options.silent) return StartupAction::CloseAndEnd;
    return StartupAction::CloseReportAndEnd;
}

}  // namespace velumbra
