#include "startup/startup.h"

#include "base/protocol.h"
#include "platform/class_name.h"
#include "rules/help_text.h"
#include "rules/startup_rules.h"
#include "rules/warnings.h"
#include "startup/startup_lock.h"

namespace velumbra {

namespace {

// How long a start waits for a running instance to handle its close request.
constexpr unsigned kCloseRequestTimeoutMs = 5000;

// The backdrop is loaded: the program runs on, and the instance that starts
// says, in one box, what of its command line it could not use.
StartupAnswer RunOnWithWarning(Text arguments, const Options& options, const Backdrop& backdrop) {
    StartupAnswer answer;
    answer.run = true;
    TextWriter text(answer.warning, StartupAnswer::kWarningSize);
    const SwitchReading& key = options.Reading(SwitchId::HotKey);
    const HotKeyProblem pauseKey =
        key.given && !key.taken ? HotKeyProblem::NotAKey : backdrop.PauseKeyProblem();
    answer.hasWarning = WriteWarning(text, arguments, options, pauseKey);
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

// A running instance: by the backdrop's own class and its caption first, one
// request however many windows there are; where none has that class, by the
// caption alone, as the protocol promises an instance of another build, and
// then its class is read for the rule.
WindowHandle FindRunningInstance(Platform os, ClassNameReader& classNames, Text& className) {
    WindowHandle found = os.run.FindWindowOf(kBackdropClassName, kBackdropCaption);
    if (found != kNoWindow) {
        className = MakeText(kBackdropClassName);
        return found;
    }
    found = os.run.FindWindowOf(nullptr, kBackdropCaption);
    if (found != kNoWindow) className = classNames.Read(os.windows, found);
    return found;
}

// Everything under the start-up lock: held while this start decides and,
// when it loads the backdrop, until the backdrop's window exists, so that a
// start at the same moment finds it.
StartupAnswer DecideUnderLock(Platform os, Backdrop& backdrop, Text arguments,
                              const Options& options) {
    const StartupLock lock(os.run);
    ClassNameReader classNames;
    Text foundClass;
    const WindowHandle found = FindRunningInstance(os, classNames, foundClass);

    switch (ChooseStartupAction(options.command, found != kNoWindow, foundClass)) {
        case StartupAction::LoadBackdrop:
            if (!backdrop.Load(options.settings)) return End(kExitStartFailed);
            return RunOnWithWarning(arguments, options, backdrop);
        case StartupAction::End: return End(kExitOk);
        case StartupAction::CloseAndEnd:
            return End(CloseRunningInstance(os.run, found) ? kExitOk : kExitPeerDidNotClose);
        case StartupAction::CloseReportAndEnd:
            if (!CloseRunningInstance(os.run, found)) return End(kExitPeerDidNotClose);
            return End(kExitOk, kReportText);
        case StartupAction::NothingToClose: return End(kExitNoneToClose);
    }
    return End(kExitStartFailed);
}

}  // namespace

StartupAnswer Startup(Platform os, Backdrop& backdrop) {
    const Text arguments = MakeText(os.run.CommandLine());
    const Options options = ReadOptions(arguments);
    if (options.command.help) return End(kExitOk, kHelpText);
    return DecideUnderLock(os, backdrop, arguments, options);
}

int RunProgram(Platform os) {
    Backdrop backdrop(os);
    const StartupAnswer answer = Startup(os, backdrop);
    if (answer.Box() != nullptr) os.run.ShowBox(answer.Box(), kProgramTitle, answer.reportIcon);
    return answer.run ? os.run.RunMessageLoop() : answer.exitStatus;
}

}  // namespace velumbra
