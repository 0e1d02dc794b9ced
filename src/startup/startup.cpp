#include "startup/startup.h"

#include "base/protocol.h"
#include "platform/class_name.h"
#include "rules/help_text.h"
#include "rules/startup_rules.h"
#include "startup/startup_lock.h"

namespace velumbra {

namespace {

// How long a start waits for a running instance to handle its close request.
constexpr unsigned kCloseRequestTimeoutMs = 5000;

StartupAnswer Run(const char* warning) {
    StartupAnswer answer;
    answer.run = true;
    answer.report = warning;
    answer.reportIcon = BoxIcon::Warning;
    return answer;
}

StartupAnswer End(int exitStatus, const char* report = nullptr) {
    StartupAnswer answer;
    answer.exitStatus = exitStatus;
    answer.report = report;
    answer.reportIcon = BoxIcon::Information;
    return answer;
}

// True once the running instance is gone: it handled the close request, or
// its window had already vanished. A peer that did not answer within the
// limit is still there, and must not be reported as removed.
bool CloseRunningInstance(ProgramRun& run, WindowHandle instance) {
    if (run.SendCloseRequest(instance, kCloseRequestTimeoutMs)) return true;
    return !run.WindowExists(instance);
}

// Everything under the start-up lock: held while this start decides and,
// when it loads the backdrop, until the backdrop's window exists, so that a
// start at the same moment finds it.
StartupAnswer DecideUnderLock(Platform os, Backdrop& backdrop, const Options& options) {
    const StartupLock lock(os.run);
    const WindowHandle found = os.run.FindWindowCaptioned(kBackdropCaption);
    ClassNameReader classNames;
    const Text foundClass = found != 0 ? classNames.Read(os.windows, found) : Text{};

    switch (ChooseStartupAction(options, found != 0, foundClass)) {
        case StartupAction::LoadBackdrop:
            if (!backdrop.Load(options)) return End(kExitStartFailed);
            return Run(backdrop.Warning());
        case StartupAction::End: return End(kExitOk);
        case StartupAction::CloseAndEnd:
            return End(CloseRunningInstance(os.run, found) ? kExitOk : kExitPeerDidNotClose);
        case StartupAction::CloseReportAndEnd:
            if (!CloseRunningInstance(os.run, found)) return End(kExitPeerDidNotClose);
            return End(kExitOk, kReportText);
    }
    return End(kExitStartFailed);
}

}  // namespace

StartupAnswer Startup(Platform os, Backdrop& backdrop) {
    const Options options = ReadOptions(MakeText(os.run.CommandLine()));
    if (options.help) return End(kExitOk, kHelpText);
    return DecideUnderLock(os, backdrop, options);
}

int RunProgram(Platform os) {
    Backdrop backdrop(os);
    const StartupAnswer answer = Startup(os, backdrop);
    if (answer.report != nullptr) os.run.ShowBox(answer.report, kProgramTitle, answer.reportIcon);
    return answer.run ? os.run.RunMessageLoop() : answer.exitStatus;
}

}  // namespace velumbra
