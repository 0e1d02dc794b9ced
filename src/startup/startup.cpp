#include "startup/startup.h"

#include "backdrop/frm_main.h"
#include "platform/class_name.h"
#include "platform/constants.h"
#include "platform/platform.h"
#include "startup/startup_lock.h"

namespace velumbra {

StartupAction ChooseStartupAction(const Options& options, bool windowFound, Text className) {
    if (!windowFound) return StartupAction::LoadBackdrop;
    if (Contains(className, MakeText(kNotInstanceMarker))) return StartupAction::LoadBackdrop;
    if (!options.close) return StartupAction::End;
    if (options.silent) return StartupAction::CloseAndEnd;
    return StartupAction::CloseReportAndEnd;
}

namespace {

// True once the running instance is gone: it handled the close request, or
// its window had already vanished. A peer that did not answer within the
// limit is still there, and must not be reported as removed.
bool CloseRunningInstance(WindowHandle instance) {
    Platform& os = Os();
    if (os.SendMessageTimeoutA(instance, kWmClose, 0, 0, kSmtoAbortIfHung, kCloseRequestTimeoutMs))
        return true;
    return !os.IsWindow(instance);
}

}  // namespace

bool Startup() {
    Platform& os = Os();
    const Options options = ReadOptions(MakeText(os.CommandLine()));
    if (options.help) {
        os.MessageBoxA(kHelpText, kMbIconInformation);
        os.End(kExitOk);
        return true;
    }

    // Held while this start decides and, when it loads the backdrop, until
    // the backdrop's window exists: a start at the same moment then finds it.
    StartupLock lock;
    const WindowHandle found = os.FindWindowA(nullptr, kBackdropCaption);
    const Text className = found != 0 ? GetWindowClassName(found) : Text{};

    switch (ChooseStartupAction(options, found != 0, className)) {
        case StartupAction::LoadBackdrop: {
            const bool loaded = frmMain.Load(options);
            lock.Release();
            return loaded;
        }
        case StartupAction::End:
            lock.Release();
            os.End(kExitOk);
            return true;
        case StartupAction::CloseAndEnd: {
            const bool closed = CloseRunningInstance(found);
            lock.Release();
            os.End(closed ? kExitOk : kExitPeerDidNotClose);
            return true;
        }
        case StartupAction::CloseReportAndEnd: {
            // The report waits for the user: the lock is not kept for it.
            const bool closed = CloseRunningInstance(found);
            lock.Release();
            if (!closed) {
                os.End(kExitPeerDidNotClose);
                return true;
            }
            os.MessageBoxA(kReportText, kMbIconInformation);
            os.End(kExitOk);
            return true;
        }
    }
    return false;
}

}  // namespace velumbra
