#include "rules/startup_rules.h"

#include "base/protocol.h"

namespace velumbra {

StartupAction ChooseStartupAction(const Options& options, bool windowFound, Text className) {
    if (!windowFound) return StartupAction::LoadBackdrop;
    if (Contains(className, MakeText(kNotInstanceMarker))) return StartupAction::LoadBackdrop;
    if (!options.close) return StartupAction::End;
    if (options.silent) return StartupAction::CloseAndEnd;
    return StartupAction::CloseReportAndEnd;
}

}  // namespace velumbra
