// "/hotkey=": the key pauses the backdrop, hidden whatever comes to the
// front, and resumes it; a key another program holds, or no key at all, is
// said in a box while the backdrop goes on tracking; the key is given back
// when Velumbra closes.
#include <cstdio>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

constexpr const char kKey[] = "/hotkey=ctrl+alt+b";

void PressTheKey() { PressChord({VK_CONTROL, VK_MENU, 'B'}); }

}  // namespace

int GroupPauseKey(const GroupArguments&) {
    Report report("pause key");
    Desk desk;
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, kKey)) {
            // Shown by a tick, which gives the tick's phase.
            const DWORD tick = Loaded(velumbra) ? SyncToTick(desk, velumbra) : 0;
            const bool shown =
                tick != 0 && BehindAndCovering(desk.console.hwnd(), velumbra.backdrop);
            PressTheKey();
            report.Check("pressed: hidden at once", shown && velumbra.WaitVisible(false, 1000));
            // The console stays in front, a notification about it comes, and
            // two ticks go by.
            Notify(velumbra.backdrop, 4, desk.console.hwnd());
            velumbra.Pass();
            const bool cameBack = velumbra.WaitVisible(true, 2 * kTick + 300);
            report.Check("paused: hidden across two ticks and a notification about the console",
                         shown && !cameBack && GetForegroundWindow() == desk.console.hwnd());
            // Pressed again just after a tick, so that only a pass of its
            // own shows it well before the next one.
            auto sinceTick = [&] { return (GetTickCount() - tick) % kTick; };
            WaitFor([&] { return sinceTick() >= 50 && sinceTick() < 150; }, 2 * kTick);
            const DWORD pressedAt = sinceTick();
            PressTheKey();
            const bool resumed = velumbra.WaitVisible(true, 400) &&
                                 BehindAndCovering(desk.console.hwnd(), velumbra.backdrop);
            const DWORD shownAt = sinceTick();
            report.Check(
                "pressed again just after a tick: shown directly behind the console at "
                "once, well before the next tick",
                shown && resumed && shownAt > pressedAt,
                Format("pressed %lu ms after a tick, shown %lu ms after it", pressedAt, shownAt));

            // Let go and pressed again a moment later, as a quick double
            // press: the release is seen in between, and each press acts.
            // The last press let go of a while ago, as a hand does (within
            // the two looks at the key that let it go, a press is a repeat).
            Pause(300);
            int quick = 0;
            bool seenVisible = velumbra.Visible();
            auto count = [&] {
                if (velumbra.Visible() != seenVisible) {
                    ++quick;
                    seenVisible = !seenVisible;
                }
                return false;
            };
            PressTheKey();
            WaitFor(count, 250);
            PressTheKey();
            WaitFor(count, 600);
            report.Check("pressed twice, 250 ms apart: paused, then resumed",
                         resumed && quick == 2 && velumbra.Visible(),
                         Format("%d changes of visibility", quick));

            // Held down for a second, the key repeats as a keyboard repeats
            // it: one toggle for the whole press, and the next press
            // toggles again. Each toggle shows in the backdrop's visibility,
            // watched while the key is held and a while after.
            int changes = 0;
            std::string when;
            bool wasVisible = velumbra.Visible();
            DWORD holdStart = GetTickCount();
            auto watch = [&] {
                const bool visible = velumbra.Visible();
                if (visible != wasVisible) {
                    ++changes;
                    when += Format(" %lu", GetTickCount() - holdStart);
                }
                wasVisible = visible;
            };
            // The last press let go of a moment ago, as a hand does.
            Pause(300);
            holdStart = GetTickCount();
            const bool held = HoldKeysOnScreen("ctrl+alt+b", 1000, watch);
            WaitFor(
                [&] {
                    watch();
                    return false;
                },
                500);
            const bool heldPaused =
                held && !velumbra.Visible() && !velumbra.WaitVisible(true, 1000);
            report.Check("held down for a second: paused once, and stays paused",
                         resumed && heldPaused && changes == 1,
                         Format("%d changes of visibility seen, at ms%s", changes, when.c_str()));
            PressTheKey();
            report.Check("held down, then pressed again: resumed",
                         heldPaused && velumbra.WaitVisible(true, 1000));
        }
        velumbra.Close();
    }
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "", "without the switch: velumbra starts")) {
            const bool shown = Loaded(velumbra) && ShownBehind(desk, velumbra);
            PressTheKey();
            report.Check("without the switch: the key changes nothing",
                         shown && !velumbra.WaitVisible(false, 1500));
        }
        velumbra.Close();
    }
    {
        // Another program holds the key: a box names it, and the backdrop
        // goes on following the console while the box is open.
        Program holder;
        holder.Start(HarnessPath(), "--hold-hotkey");
        Pause(500);
        const bool holds = holder.Running();
        desk.other.Activate();
        Velumbra velumbra;
        const bool started = holds && velumbra.Start(kKey);
        const Box box(velumbra.program);
        report.Check("a key another program holds: a box titled \"Velumbra\" names it",
                     holds && started && box.window != nullptr && box.seen.title == "Velumbra" &&
                         box.seen.unbroken.find("/hotkey=ctrl+alt+b is held by another program") !=
                             std::string::npos,
                     "\"" + box.seen.text + "\"");
        report.Check("a key another program holds: the box has the warning icon",
                     box.seen.warningIcon);
        const bool follows = started && FollowsWhileTheBoxIsOpen(desk, velumbra);
        report.Check("while the box is open the backdrop follows the console", follows);
        holder.Kill();
        velumbra.Close();
    }
    {
        Velumbra velumbra;
        const bool started = velumbra.Start("/hotkey=ctrl+q+x");
        const Box box(velumbra.program);
        report.Check(
            "no such key: the box names the value as written and says so",
            started && box.seen.unbroken.find("/hotkey=ctrl+q+x is no key") != std::string::npos,
            "\"" + box.seen.text + "\"");
        report.Check("no such key: the box has the warning icon", box.seen.warningIcon);
        report.Check("no such key: it runs on, following the console while the box is open",
                     started && FollowsWhileTheBoxIsOpen(desk, velumbra));
        velumbra.Close();
    }
    {
        // Given back at the close: another process can have it after "/rs".
        Velumbra velumbra;
        const bool started = velumbra.Start(kKey) && Loaded(velumbra);
        const bool heldMeanwhile = !KeyFree('B');
        Program remove;
        remove.Start(VelumbraPath(), "/rs");
        DWORD code = 99;
        const bool removed =
            remove.WaitExit(kCloseRequestLimit + 3000, &code) && velumbra.program.WaitExit(3000);
        const bool free = removed && KeyFree('B');
        report.Check("after \"/rs\" another process can have the key",
                     started && heldMeanwhile && free && code == 0);
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("pause-key", "", GroupPauseKey);
}  // namespace

}  // namespace e2e
