// A backdrop that becomes the active window hides at once: when the window
// in front closes and the system activates the window behind it (the
// backdrop), and when another program activates it. It is never left as the
// active window with nothing on screen but itself.
#include <algorithm>
#include <cstdio>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

constexpr int kTrials = 6;
// Well inside the tick, which would hide it at the latest.
constexpr DWORD kShortDeadline = 400;

// The window in front closes itself: how long the backdrop was left the
// active window while visible, at the most over the trials; false when a
// trial was never arranged or the backdrop stayed so past the deadline.
bool NeverLeftActive(Velumbra& velumbra, const char* className, int* trials, int* seenActive,
                     DWORD* longest) {
    *trials = 0;
    *seenActive = 0;
    *longest = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        bool lingered = false;
        bool wasActive = false;
        std::string why;
        DWORD took = 0;
        const int attempts = Arrange([&] {
            App front(className, "Closes itself", 200, 150, App::Kind::ClosesItself);
            if (!front.Activate()) return why = "not in front", false;
            velumbra.Pass();
            if (!WaitFor(
                    [&] {
                        return velumbra.Visible() &&
                               GetWindow(front.window, GW_HWNDNEXT) == velumbra.backdrop;
                    },
                    2000))
                return why = Format("not behind it: visible %d", velumbra.Visible()), false;
            PostMessageA(front.window, WM_CLOSE, 0, 0);
            if (!WaitFor([&] { return !IsWindow(front.window); }, 2000))
                return why = "not closed", false;
            const DWORD closed = GetTickCount();
            // Left active: visible and the foreground window.
            auto active = [&] {
                return velumbra.Visible() && GetForegroundWindow() == velumbra.backdrop;
            };
            wasActive = active();
            lingered = WaitFor([&] { return !active(); }, kShortDeadline) == false;
            took = GetTickCount() - closed;
            return true;
        });
        if (attempts == 0 || lingered) {
            std::printf("why: %s lingered %d\n", why.c_str(), lingered);
            return false;
        }
        *longest = std::max(*longest, took);
        ++*trials;
        if (wasActive) ++*seenActive;
    }
    return true;
}

}  // namespace

int GroupActivation(const GroupArguments&) {
    Report report("activation");
    Desk desk;
    for (const char* line : {"/class=*", ""}) {
        Velumbra velumbra;
        const std::string mode = *line ? Format("\"%s\"", line) : "default";
        if (!StartedOrReported(report, velumbra, line, mode + ": velumbra starts")) continue;
        int trials = 0, seenActive = 0;
        DWORD longest = 0;
        const bool never =
            NeverLeftActive(velumbra, *line ? "HarnessClosingApp" : "ConsoleWindowClass", &trials,
                            &seenActive, &longest);
        report.Check(mode +
                         ": the window in front closes itself: the backdrop is not left the "
                         "active window",
                     never,
                     Format("%d trials, seen active in %d, for at most %lu ms", trials, seenActive,
                            longest));
        velumbra.Close();
    }
    {
        // Another program activates the shown backdrop: hidden at once, well
        // before the tick that follows, by its activation alone: the pointer
        // rests on a topmost window of its own, so that no mouse move comes
        // to the backdrop.
        StandIn rest("HarnessOther", "Pointer rest", 944, 0, 80, 80, WS_EX_TOPMOST);
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "",
                              "activated by another program: velumbra starts")) {
            bool hidden = false;
            long left = 0;
            const int attempts = Arrange([&] {
                MoveMouse(984, 40);
                const DWORD tick = SyncToTick(desk, velumbra);
                if (tick == 0 || BeforeNextTick(tick) < 700) return false;
                SetForegroundWindow(velumbra.backdrop);
                hidden = velumbra.WaitVisible(false, kShortDeadline);
                left = BeforeNextTick(tick);
                return true;
            });
            report.Check("activated by another program: hidden at once",
                         attempts != 0 && hidden && left > 0,
                         Format("%ld ms before the next tick; %d attempts", left, attempts));
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("activation", "", GroupActivation);
}  // namespace

}  // namespace e2e
