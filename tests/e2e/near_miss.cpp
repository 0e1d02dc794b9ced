// Classes that are nearly a console's never count.
#include "groups.h"
#include "harness.h"

namespace e2e {

// Near-miss classes live in a helper process of their own, with no window of
// the real console classes anywhere: class names are atoms, and atoms ignore
// letter case.
int GroupNearMiss() {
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
        Program helper;
        helper.Start(HarnessPath(), std::string("--window ") + className);
        HWND window = nullptr;
        const bool inFront = WaitFor(
            [&] {
                window = FindWindowA(nullptr, "Near miss");
                return window != nullptr && GetForegroundWindow() == window;
            },
            5000);
        const std::string seen = ClassNameOf(window);
        // The request, and the tick after it.
        velumbra.Pass();
        const bool shown = velumbra.WaitVisible(true, kTick + 500);
        report.Check(
            std::string("\"") + className + "\" in front: never shown",
            inFront && seen == className && !shown,
            std::string(inFront ? "" : "never came to the front; ") + "class read back: " + seen);
        PostMessageA(window, WM_CLOSE, 0, 0);
        helper.WaitExit(3000);
    }
    velumbra.Close();
    return report.Finish();
}

}  // namespace e2e
