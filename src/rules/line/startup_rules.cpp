#include "rules/line/startup_rules.h"

#include "base/protocol.h"

namespace velumbra {

StartupAction ChooseStartupAction(const Command& command, bool windowFound, Text className) {
    const bool running = windowFound && !Contains(className, MakeText(kNotInstanceMarker));
    if (command.ToRunningOne())
        return running ? StartupAction::SendCommand : StartupAction::NothingToCommand;
    if (command.closeOnly)
        return running ? StartupAction::CloseAndEnd : StartupAction::NothingToClose;
    if (!running) return StartupAction::LoadBackdrop;
    if (!command.close) return StartupAction::End;
    if (command.silent) return StartupAction::CloseAndEnd;
    return StartupAction::CloseReportAndEnd;
}

}  // namespace velumbra
