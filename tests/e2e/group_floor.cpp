// The benchmark's floor (bench/floor.cpp) does the job it is measured
// against: shown directly behind a console in front, covering the screen,
// and hidden when anything else is in front, on a notification or a tick.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupFloor(const GroupArguments&) {
    Report report("the benchmark's floor");
    Desk desk;
    desk.console.Activate();
    Program floor;
    floor.Start(BesideHarness("bench_floor.exe"), "");
    HWND window = WaitCaptioned("VelumbraFloor", floor.Pid(), kStartLimit);
    auto visible = [&](bool shown, DWORD limitMs) {
        return window != nullptr &&
               WaitFor([&] { return (IsWindowVisible(window) != 0) == shown; }, limitMs);
    };
    report.Check("started with a console in front: shown behind it, covering the screen",
                 visible(true, 3 * kTick) && BehindAndCovering(desk.console.hwnd(), window));
    desk.other.Activate();
    Notify(window, 4, desk.other.hwnd());
    report.Check("another window in front, notified: hidden", visible(false, 2000));
    desk.console.Activate();
    Notify(window, 4, desk.console.hwnd());
    report.Check("the console in front again, notified: shown behind it",
                 visible(true, 2000) && BehindAndCovering(desk.console.hwnd(), window) &&
                     GetForegroundWindow() == desk.console.hwnd());
    desk.other.Activate();
    report.Check("another window in front, no notification: hidden by the tick",
                 visible(false, 3 * kTick));
    if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
    DWORD code = 99;
    report.Check("ends on WM_CLOSE", floor.WaitExit(3000, &code) && code == 0);
    return report.Finish();
}

namespace {
const GroupRegistration registered("floor", "", GroupFloor);
}  // namespace

}  // namespace e2e
