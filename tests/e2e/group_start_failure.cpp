// A start that cannot make its window ends with status 1.
#include "groups.h"
#include "injected_hooks.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupStartFailure(const GroupArguments&) {
    Report report("start failure");
    // A window-creation hook for every thread: Wine loads the library into
    // each process that makes a window while it is set.
    TestHook refuse(WH_CBT, "RefuseBackdrop", 0);
    report.Check("window-creation hook set", refuse.set());
    if (refuse.set()) {
        Program velumbra;
        velumbra.Start(VelumbraPath(), "");
        DWORD code = 99;
        const bool ended = velumbra.WaitExit(kStartLimit, &code);
        report.Check("the backdrop's window cannot be made: ends with status 1", ended && code == 1,
                     Format("status %lu", code));
        report.Check("and leaves no window behind", ended && FindBackdrop() == nullptr);
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("start-failure", "", GroupStartFailure);
}  // namespace

}  // namespace e2e
