#include "startup/startup.h"

#include <new>

#include "base/protocol.h"
#include "help_text.h"
#include "platform/class_name.h"
#include "rules/line/packed_text.h"
#include "rules/line/startup_rules.h"
#include "rules/line/warnings.h"
#include "startup/startup_lock.h"

namespace velumbra {

namespace {

// What a command to an older Velumbra comes to: it does not know one.
constexpr const char kOlderPeerText[] =
    "The running Velumbra is older and takes no commands: close it (velumbra /close) and "
    "start it again.";
// What one that refused a line this start found nothing wrong with says.
constexpr const char kRefusedText[] = "The running Velumbra did not take this line.";

// The backdrop is loaded: the program runs on, and the instance that starts
// says, in one box, what of its command line it could not use.
StartupAnswer RunOnWithWarning(Text arguments, const Options& options, const Backdrop& backdrop) {
    StartupAnswer answer;
    answer.run = true;
    TextWriter text(answer.text, StartupAnswer::kTextSize);
    BackdropProblems problems;
    for (std::size_t use = 0; use < kKeyUses; ++use)
        problems.keyTaken[use] = backdrop.KeyTaken(KeyUseAt(use));
    problems.showsInCaptures = backdrop.ShowsInCaptures();
    answer.hasText = WriteWarning(text, arguments, options, problems);
    answer.reportIcon = BoxIcon::Warning;
    return answer;
}

StartupAnswer End(int exitStatus, const char* report = nullptr,
                  BoxIcon icon = BoxIcon::Information) {
    StartupAnswer answer;
    answer.exitStatus = exitStatus;
    answer.report = report;
    answer.reportIcon = icon;
    return answer;
}

// A command's line has a problem: named in a box, as a start's are, and the
// running one left as it is (status 3). An empty answer where it has none.
StartupAnswer RefusedLine(Text arguments, const Options& options,
                          const BackdropProblems& problems = BackdropProblems{}) {
    StartupAnswer answer = End(kExitLineRefused, nullptr, BoxIcon::Warning);
    TextWriter text(answer.text, StartupAnswer::kTextSize);
    answer.hasText = WriteWarning(text, arguments, options, problems, WarningFor::Command);
    return answer;
}

// The running one takes the line whole or not at all, and answers how it
// came to be; none came within the limit from one still there: status 2.
// A line of ASCII goes under the first version's tag, which every
// Velumbra takes; any other under this version's.
StartupAnswer SendCommand(ProgramRun& run, WindowHandle instance, Text arguments,
                          const Options& options) {
    long reply = 0;
    if (!run.SendCommand(instance, arguments, IsAscii(arguments) ? kAsciiCommandTag : kCommandTag,
                         kAnswerTimeoutMs, reply))
        return End(run.WindowExists(instance) ? kExitNoAnswer : kExitNoneToClose);
    int status = 0;
    unsigned problems = 0;
    if (!ReadCommandAnswer(reply, status, problems))
        return End(kExitOlderPeer, kOlderPeerText, BoxIcon::Warning);
    if (status != kExitLineRefused) return End(status);
    BackdropProblems found;
    for (std::size_t use = 0; use < kKeyUses; ++use)
        found.keyTaken[use] = (problems & KeyTakenProblem(KeyUseAt(use))) != 0;
    found.showsInCaptures = (problems & kShowsInCaptures) != 0;
    StartupAnswer answer = RefusedLine(arguments, options, found);
    if (!answer.hasText) answer.report = kRefusedText;
    return answer;
}

// True once the running instance is gone: it handled the close request, or
// its window had already vanished. A peer that did not answer within the
// limit is still there, and must not be reported as removed.
bool CloseRunningInstance(ProgramRun& run, WindowHandle instance) {
    if (run.SendCloseRequest(instance, kAnswerTimeoutMs)) return true;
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
        case StartupAction::End: {
            // Silent where the line has no problem: a second start at log-on.
            StartupAnswer answer = End(kExitOk, nullptr, BoxIcon::Warning);
            TextWriter text(answer.text, StartupAnswer::kTextSize);
            answer.hasText =
                WriteWarning(text, arguments, options, BackdropProblems{}, WarningFor::Running);
            return answer;
        }
        case StartupAction::CloseAndEnd:
            return End(CloseRunningInstance(os.run, found) ? kExitOk : kExitPeerDidNotClose);
        case StartupAction::CloseReportAndEnd:
            if (!CloseRunningInstance(os.run, found)) return End(kExitPeerDidNotClose);
            return End(kExitOk, kReportText);
        case StartupAction::NothingToClose:
        case StartupAction::NothingToCommand: return End(kExitNoneToClose);
        case StartupAction::SendCommand: return SendCommand(os.run, found, arguments, options);
    }
    return End(kExitStartFailed);
}

}  // namespace

StartupAnswer Startup(Platform os, Backdrop& backdrop) {
    const Text arguments = MakeText(os.run.CommandLine());
    const Options options = ReadOptions(arguments);
    // A stop word, or more than one command: nothing is done, and the box
    // says why.
    if (options.command.stop || options.command.count > 1) return RefusedLine(arguments, options);
    if (options.command.help) {
        StartupAnswer answer = End(kExitOk);
        UnpackText(kHelpTextPacked, sizeof kHelpTextPacked, answer.text, StartupAnswer::kTextSize);
        answer.hasText = true;
        return answer;
    }
    // A command's line is looked at before anything is sent.
    if (options.command.ToRunningOne()) {
        StartupAnswer refused = RefusedLine(arguments, options);
        if (refused.hasText) return refused;
    }
    return DecideUnderLock(os, backdrop, arguments, options);
}

namespace {

// The backdrop, on the heap: what it keeps (the names of the windows it
// reads among them) is no frame's.
struct HeapBackdrop {
    using Handle = Backdrop*;
    static constexpr Handle kNone = nullptr;
    static void Free(Backdrop* backdrop) { delete backdrop; }
};

}  // namespace

int RunProgram(Platform os) {
    const Owner<HeapBackdrop> backdrop(new (std::nothrow) Backdrop(os));
    if (!backdrop.Holds()) return kExitStartFailed;
    const StartupAnswer answer = Startup(os, *backdrop.Get());
    if (answer.Box() != nullptr) os.run.ShowBox(answer.Box(), kProgramTitle, answer.reportIcon);
    return answer.run ? os.run.RunMessageLoop() : answer.exitStatus;
}

}  // namespace velumbra
