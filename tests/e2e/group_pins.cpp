// "/pin=": the key pins the window in front; while the backdrop is up behind
// the console, the pinned window is cut out of it where the window is,
// following it as it moves; the key on it again unpins it, and a pinned
// window that closes drops out. No window is raised or moved for it.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

void PressThePinKey() { PressChord({VK_CONTROL, VK_MENU, 'P'}); }

// Followed at once: well within a tick, which follows no pinned window
// where events come.
constexpr DWORD kEventLimit = 700;

// The console in front, the backdrop shown directly behind it.
bool ShownDirectlyBehind(Desk& desk, Velumbra& velumbra) {
    return ShownBehindConsole(desk, velumbra, [&] {
        return GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
    });
}

// The window in front for a press of the pin key.
bool PinKeyOn(StandIn& window) {
    if (!window.Activate()) return false;
    PressThePinKey();
    Pause(300);
    return true;
}

}  // namespace

int GroupPins(const GroupArguments&) {
    Report report("pins");
    Desk desk;
    // Where the other window stands (700,500 250x180), away from the
    // console; a point inside it, and the screen's probe for the backdrop.
    const POINT inside{820, 590};
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/pin=ctrl+alt+p /color=ff") && Loaded(velumbra)) {
            const bool pinned = PinKeyOn(desk.other);
            const bool shown = ShownDirectlyBehind(desk, velumbra);
            std::string seen, probe;
            const bool cut = pinned && shown &&
                             WaitLit(velumbra.backdrop, inside.x, inside.y, true, &seen) &&
                             WaitLit(velumbra.backdrop, kProbeX, kProbeY, false, &probe);
            report.Check("a pinned window, behind the backdrop, is cut out of it where it is", cut,
                         seen + "; " + probe);
            RECT place{};
            GetWindowRect(desk.other.hwnd(), &place);
            const bool behindConsole =
                GetWindow(desk.console.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
            report.Check("the pinned window was neither moved nor made topmost",
                         behindConsole && !IsTopmost(desk.other.hwnd()) && place.left == 700 &&
                             place.top == 500,
                         Format("%s the console; the pinned window at %s",
                                behindConsole ? "directly behind" : "NOT directly behind",
                                Describe(place).c_str()));

            // Moved, resized, minimised and restored while the backdrop
            // shows: the lit place follows at once, by the window's events
            // (a tick, a second apart, reads no pinned window then).
            HWND pinnedWindow = desk.other.hwnd();
            MoveAndTell(pinnedWindow, 100, 560, 250, 180);
            std::string moved, left;
            const bool followed =
                WaitLit(velumbra.backdrop, 150, 620, true, &moved, kEventLimit) &&
                WaitLit(velumbra.backdrop, inside.x, inside.y, false, &left, kEventLimit);
            report.Check("moved: lit where it is now at once, the old place covered again",
                         followed, moved + "; " + left);
            MoveAndTell(pinnedWindow, 100, 560, 500, 180);
            std::string resized;
            report.Check("resized: lit as large as it is now, at once",
                         WaitLit(velumbra.backdrop, 550, 620, true, &resized, kEventLimit),
                         resized);
            ShowWindow(pinnedWindow, SW_MINIMIZE);
            TellEvent(EVENT_SYSTEM_MINIMIZESTART, pinnedWindow);
            std::string minimised;
            report.Check("minimised: no longer lit, at once",
                         WaitLit(velumbra.backdrop, 150, 620, false, &minimised, kEventLimit),
                         minimised);
            ShowWindow(pinnedWindow, SW_SHOWNOACTIVATE);
            TellEvent(EVENT_SYSTEM_MINIMIZEEND, pinnedWindow);
            std::string restored;
            report.Check("restored: lit again, at once",
                         WaitLit(velumbra.backdrop, 150, 620, true, &restored, kEventLimit),
                         restored);
            MoveAndTell(pinnedWindow, 700, 500, 250, 180);
            ShownDirectlyBehind(desk, velumbra);

            // The key on it again: unpinned.
            const bool unpinned = PinKeyOn(desk.other);
            const bool shownAgain = ShownDirectlyBehind(desk, velumbra);
            std::string covered;
            report.Check("the key on it again: unpinned, covered like any other",
                         unpinned && shownAgain &&
                             WaitLit(velumbra.backdrop, inside.x, inside.y, false, &covered),
                         covered);

            // Pinned, then closed: dropped, and its place covered.
            StandIn soon("HarnessOther", "Closes soon", 420, 560, 200, 150);
            const bool pinnedSoon = PinKeyOn(soon);
            ShownDirectlyBehind(desk, velumbra);
            std::string lit, after;
            const bool wasLit = pinnedSoon && WaitLit(velumbra.backdrop, 520, 640, true, &lit);
            TellEvent(EVENT_OBJECT_DESTROY, soon.hwnd());
            DestroyWindow(soon.hwnd());
            const bool gone =
                wasLit && WaitLit(velumbra.backdrop, 520, 640, false, &after, kEventLimit);
            report.Check("a pinned window that closes: its place covered again, at once", gone,
                         lit + "; " + after);
        }
        velumbra.Close();
    }
    {
        // Where no event comes though the system raises them (Wine raises
        // none for a move by SetWindowPos, a hide, or the windows of a
        // program that ended), the tick follows each pinned window.
        Velumbra velumbra;
        App app("HarnessApp", "Pinned app", 420, 560);
        if (StartedOrReported(report, velumbra, "/pin=ctrl+alt+p /color=ff") && Loaded(velumbra)) {
            const bool pinned = PinKeyOn(desk.other);
            const bool shown = ShownDirectlyBehind(desk, velumbra);
            SetWindowPos(desk.other.hwnd(), nullptr, 100, 560, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            std::string moved, left;
            const bool followed = pinned && shown &&
                                  WaitLit(velumbra.backdrop, 150, 620, true, &moved, 2 * kTick) &&
                                  WaitLit(velumbra.backdrop, inside.x, inside.y, false, &left, 100);
            report.Check(
                "no event: moved, lit where it is now within a tick, the old place covered",
                followed, moved + "; " + left);
            // Back where it was, said by its event; then hidden, as a program
            // that goes to the notification area hides its window.
            MoveAndTell(desk.other.hwnd(), 700, 500, 250, 180);
            std::string lit, hidden;
            const bool litAgain = WaitLit(velumbra.backdrop, inside.x, inside.y, true, &lit);
            ShowWindow(desk.other.hwnd(), SW_HIDE);
            const bool coveredAgain = litAgain && WaitLit(velumbra.backdrop, inside.x, inside.y,
                                                          false, &hidden, 2 * kTick);
            report.Check("no event: hidden, its place covered again within a tick", coveredAgain,
                         lit + "; " + hidden);
            ShowWindow(desk.other.hwnd(), SW_SHOWNOACTIVATE);
            PinKeyOn(desk.other);
            // A window of a program that ends: gone without a word.
            const bool appInFront = app.Activate();
            PressThePinKey();
            Pause(300);
            ShownDirectlyBehind(desk, velumbra);
            std::string appLit, after;
            const bool wasLit = appInFront && WaitLit(velumbra.backdrop, 450, 590, true, &appLit);
            app.process.Kill();
            const bool covered =
                wasLit && WaitLit(velumbra.backdrop, 450, 590, false, &after, 2 * kTick);
            report.Check(
                "no event: a pinned window whose program ended, covered again within a tick",
                covered, appLit + "; " + after);
        }
        velumbra.Close();
    }
    {
        // A system that raises no events about windows (NT 4.0): the tick
        // follows the pinned window as it moves.
        SetWindowsVersion("nt40");
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/pin=ctrl+alt+p /color=ff") && Loaded(velumbra)) {
            const bool pinned = PinKeyOn(desk.other);
            const bool shown = ShownDirectlyBehind(desk, velumbra);
            SetWindowPos(desk.other.hwnd(), nullptr, 100, 560, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            std::string moved;
            report.Check(
                "without events about windows: moved, lit where it is now by a tick",
                pinned && shown && WaitLit(velumbra.backdrop, 150, 620, true, &moved, 3 * kTick),
                moved);
            SetWindowPos(desk.other.hwnd(), nullptr, 700, 500, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            PinKeyOn(desk.other);
        }
        velumbra.Close();
        SetWindowsVersion(nullptr);
    }
    {
        // Without the switch the key pins nothing.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/color=ff") && Loaded(velumbra)) {
            PinKeyOn(desk.other);
            const bool shown = ShownDirectlyBehind(desk, velumbra);
            std::string seen;
            report.Check("without \"/pin=\" the key pins nothing",
                         shown && WaitLit(velumbra.backdrop, inside.x, inside.y, false, &seen),
                         seen);
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("pins", "", GroupPins);
}  // namespace

}  // namespace e2e
