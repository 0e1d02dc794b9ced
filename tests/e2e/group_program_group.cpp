// "/group": the other windows of the console's program stay lit beside it,
// cut out of the backdrop where they are, followed at once as they open,
// move, minimise and close; another program's window is covered as ever,
// and without the switch so are the program's own. Nothing is raised.
#include "groups.h"
#include "injected_hooks.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

constexpr DWORD kEventLimit = 700;

bool ShownDirectlyBehind(Desk& desk, Velumbra& velumbra) {
    return ShownBehindConsole(desk, velumbra, [&] {
        return GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
    });
}

}  // namespace

int GroupProgramGroup(const GroupArguments&) {
    Report report("program group");
    Desk desk;  // the console and the other window: both the harness's own
    const POINT inside{820, 590};
    // Another program's window, away from the console and the other one.
    App stranger("HarnessApp", "Another program", 40, 40);
    const POINT inStranger{60, 60};
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/group /color=ff") && Loaded(velumbra)) {
            const bool shown = ShownDirectlyBehind(desk, velumbra);
            std::string seen, probe, strange;
            const bool litThere = shown &&
                                  WaitLit(velumbra.backdrop, inside.x, inside.y, true, &seen) &&
                                  WaitLit(velumbra.backdrop, kProbeX, kProbeY, false, &probe);
            report.Check("the program's other window is cut out where it is", litThere,
                         seen + "; " + probe);
            report.Check(
                "another program's window is covered",
                shown && stranger.window != nullptr &&
                    WaitLit(velumbra.backdrop, inStranger.x, inStranger.y, false, &strange),
                strange);
            report.Check("nothing raised: the console in front, the backdrop directly behind it",
                         GetForegroundWindow() == desk.console.hwnd() &&
                             GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop &&
                             !IsTopmost(desk.other.hwnd()));

            // A child window's own events (which carry OBJID_WINDOW and
            // CHILDID_SELF as a top-level window's do) are no window's of
            // the program: nothing follows them, and no frame starts.
            {
                HWND child =
                    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20,
                                    desk.other.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
                TestHook timers(WH_GETMESSAGE, "CountTimers", velumbra.program.MainThreadId());
                Pause(100);
                const UINT_PTR before = TimersCounted(velumbra.backdrop);
                for (int i = 0; i < 20; ++i) {
                    MoveWindow(child, 10 + i, 10, 50, 20, TRUE);
                    TellEvent(EVENT_OBJECT_LOCATIONCHANGE, child);
                    Pause(5);
                }
                Pause(300);
                const UINT_PTR counted = TimersCounted(velumbra.backdrop) - before;
                report.Check("a child window's events start no work", timers.set() && counted == 0,
                             Format("%u timer messages", static_cast<unsigned>(counted)));
                DestroyWindow(child);
            }

            // A window of the program opens: lit at once, as Windows says of
            // every window shown (Wine says nothing of a program's own).
            StandIn second("HarnessOther", "Second window", 420, 560, 200, 150);
            ShowWindow(second.hwnd(), SW_SHOWNOACTIVATE);
            TellEvent(EVENT_OBJECT_SHOW, second.hwnd());
            std::string opened;
            const bool shownAgain = ShownDirectlyBehind(desk, velumbra);
            report.Check("a window of the program opens: lit",
                         shownAgain && WaitLit(velumbra.backdrop, 520, 640, true, &opened), opened);
            MoveAndTell(second.hwnd(), 100, 560, 200, 150);
            std::string moved, left;
            const bool followed = WaitLit(velumbra.backdrop, 150, 620, true, &moved, kEventLimit) &&
                                  WaitLit(velumbra.backdrop, 520, 640, false, &left, kEventLimit);
            report.Check("moved: lit where it is now at once, the old place covered again",
                         followed, moved + "; " + left);
            ShowWindow(second.hwnd(), SW_MINIMIZE);
            TellEvent(EVENT_SYSTEM_MINIMIZESTART, second.hwnd());
            std::string minimised;
            report.Check(
                "minimised: no longer lit, at once",
                followed && WaitLit(velumbra.backdrop, 150, 620, false, &minimised, kEventLimit),
                minimised);
            ShowWindow(second.hwnd(), SW_SHOWNOACTIVATE);
            TellEvent(EVENT_SYSTEM_MINIMIZEEND, second.hwnd());
            std::string restored;
            const bool back = WaitLit(velumbra.backdrop, 150, 620, true, &restored, kEventLimit);
            report.Check("restored: lit again, at once", back, restored);
            TellEvent(EVENT_OBJECT_HIDE, second.hwnd());
            DestroyWindow(second.hwnd());
            TellEvent(EVENT_OBJECT_DESTROY, second.hwnd());
            std::string closed;
            report.Check("closed: its place covered again, at once",
                         back && WaitLit(velumbra.backdrop, 150, 620, false, &closed, kEventLimit),
                         closed);
        }
        velumbra.Close();
    }
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/color=ff",
                              "without the switch: velumbra starts") &&
            Loaded(velumbra)) {
            std::string seen;
            report.Check("without the switch: the program's other window is covered",
                         ShownDirectlyBehind(desk, velumbra) &&
                             WaitLit(velumbra.backdrop, inside.x, inside.y, false, &seen),
                         seen);
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("program-group", "", GroupProgramGroup);
}  // namespace

}  // namespace e2e
