// Classes that are nearly a console's never count.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

// Near-miss classes live in a helper process of their own, with no window of
// the real console classes anywhere: class names are atoms, and atoms ignore
// letter case.
int GroupNearMiss(const GroupArguments&) {
    Report report("near-miss classes");
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();
    const char* classes[] = {"consolewindowclass",
                             "CONSOLEWINDOWCLASS",
                             "ConsoleWindowClassX",
                             "ConsoleWindowClas",
                             "TTY",
                             "Tty",
                             "ttyx",
                             "WineConsoleClass"};
    for (const char* className : classes) {
        const HelperInFront helper(className);
        // The request, and the tick after it.
        velumbra.Pass();
        const bool shown = velumbra.WaitVisible(true, kTick + 500);
        report.Check(std::string("\"") + className + "\" in front: never shown",
                     helper.inFront && helper.className == className && !shown,
                     std::string(helper.inFront ? "" : "never came to the front; ") +
                         "class read back: " + helper.className);
    }
    velumbra.Close();
    return report.Finish();
}

namespace {
const GroupRegistration registered("near-miss", "", GroupNearMiss);
}  // namespace

}  // namespace e2e
