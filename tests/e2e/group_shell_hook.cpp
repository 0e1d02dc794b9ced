// The shell's notifications: each creation or activation reported runs a
// pass at once, and so does the backdrop's own activation; other codes,
// and the backdrop's own creation, do nothing;
// the mouse over the active backdrop hides it.
#include <algorithm>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

void RunHookSet(Report& report, const char* family) {
    Desk desk;
    desk.other.Activate();
    Velumbra velumbra;
    const std::string prefix = family;
    if (!StartedOrReported(report, velumbra, "", prefix + "velumbra starts")) return;

    // Each notification must act well inside the tick that follows the sync;
    // a trial that a loaded machine arranged too late to tell is tried again.
    for (WPARAM code : {WPARAM{1}, WPARAM{4}, WPARAM{0x8004}}) {
        DWORD worstHide = 0;
        DWORD worstShow = 0;
        bool ok = true;
        int attempts = 0;
        for (int trial = 0; trial < 3 && ok; ++trial) {
            const int took = Arrange([&] {
                const DWORD tick = SyncToTick(desk, velumbra);
                if (tick == 0 || !desk.other.Activate() || BeforeNextTick(tick) < 850) return false;
                const DWORD hideAsked = GetTickCount();
                Notify(velumbra.backdrop, code, desk.other.hwnd());
                ok = velumbra.WaitVisible(false, 400);
                worstHide = std::max(worstHide, GetTickCount() - hideAsked);
                if (!ok) return true;
                if (!desk.console.Activate() || BeforeNextTick(tick) < 450) return false;
                const DWORD showAsked = GetTickCount();
                Notify(velumbra.backdrop, code, desk.console.hwnd());
                ok = velumbra.WaitVisible(true, 400) &&
                     BehindAndCovering(desk.console.hwnd(), velumbra.backdrop);
                worstShow = std::max(worstShow, GetTickCount() - showAsked);
                return true;
            });
            attempts += took;
            ok = ok && took != 0;
        }
        report.Check(prefix + Format("code 0x%lx: hide and show well inside the tick",
                                     static_cast<unsigned long>(code)),
                     ok,
                     Format("slowest hide %lu ms, show %lu ms; %d attempts", worstHide, worstShow,
                            attempts));
    }

    // About no window, and the backdrop's own activation: a pass at once,
    // which hides it with the other window in front.
    for (bool aboutBackdrop : {false, true}) {
        bool hidden = false;
        const int attempts = Arrange([&] {
            const DWORD tick = SyncToTick(desk, velumbra);
            if (tick == 0 || !desk.other.Activate() || BeforeNextTick(tick) < 450) return false;
            Notify(velumbra.backdrop, 4, aboutBackdrop ? velumbra.backdrop : nullptr);
            hidden = velumbra.WaitVisible(false, 400);
            return true;
        });
        report.Check(prefix + (aboutBackdrop ? "code 4 about the backdrop itself: pass at once"
                                             : "code 4 about no window (lParam 0): pass at once"),
                     attempts != 0 && hidden, Format("%d attempts", attempts));
    }

    // Nothing may happen until shortly before the next tick would act; a
    // trial arranged so late that little of that time is left is tried again.
    struct QuietRow {
        const char* what;
        WPARAM code;
        bool aboutBackdrop;
    };
    const QuietRow quiet[] = {{"code 2 (destroyed)", 2, false},
                              {"code 6 (redraw)", 6, false},
                              {"code 1 about the backdrop itself", 1, true}};
    for (const QuietRow& row : quiet) {
        bool changed = true;
        long watched = 0;
        const int attempts = Arrange([&] {
            const DWORD tick = SyncToTick(desk, velumbra);
            if (tick == 0 || !desk.other.Activate()) return false;
            Notify(velumbra.backdrop, row.code,
                   row.aboutBackdrop ? velumbra.backdrop : desk.other.hwnd());
            watched = BeforeNextTick(tick) - 250;
            if (watched < 300) return false;
            changed = WaitFor([&] { return !velumbra.Visible(); }, static_cast<DWORD>(watched));
            return true;
        });
        report.Check(prefix + row.what + ": nothing at once", attempts != 0 && !changed,
                     Format("watched %ld ms; %d attempts", watched, attempts));
    }

    {
        const DWORD tick = SyncToTick(desk, velumbra);
        MoveMouse(kProbeX + 10, kProbeY + 10);
        MoveMouse(kProbeX + 20, kProbeY + 20);
        const bool changed = WaitFor([&] { return !velumbra.Visible(); }, 500);
        report.Check(prefix + "mouse over the backdrop while the console is active: nothing",
                     tick != 0 && !changed);
    }
    {
        // Made active, it hides by its activation alone, and else by the
        // mouse over it: either way at once.
        bool hidden = false;
        long left = 0;
        const int attempts = Arrange([&] {
            const DWORD tick = SyncToTick(desk, velumbra);
            if (tick == 0 || BeforeNextTick(tick) < 450) return false;
            SetForegroundWindow(velumbra.backdrop);
            MoveMouse(kProbeX + 30, kProbeY + 30);
            MoveMouse(kProbeX + 40, kProbeY + 40);
            hidden = velumbra.WaitVisible(false, 400);
            left = BeforeNextTick(tick);
            return true;
        });
        report.Check(prefix + "mouse over the backdrop made active: hidden at once",
                     attempts != 0 && hidden && left > 0,
                     Format("%ld ms before the next tick; %d attempts", left, attempts));
    }
    DWORD code = 99;
    report.Check(prefix + "WM_CLOSE ends it with status 0", velumbra.Close(&code) && code == 0);
}

int GroupShellHook(const GroupArguments&) {
    Report report("shell hook");
    RunHookSet(report, "");
    return report.Finish();
}

namespace {
const GroupRegistration registered("shell-hook", "", GroupShellHook);
}  // namespace

}  // namespace e2e
