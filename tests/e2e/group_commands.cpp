// Commands to the running Velumbra from a later start: "/set" changes its
// settings at once, in the same window and without a flash; "/pause",
// "/resume" and "/toggle" do what the pause key does; each answers with its
// exit status: 0 taken, 1 none running, 2 no answer within 5 s, 3 a line
// with a problem (named in the sender's box, nothing changed).
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

constexpr DWORD kAnswerLimit = 5000;

// A command while the backdrop shows behind the console: its status, and
// whether the backdrop stayed visible, in the same window, all the while.
struct Watched {
    DWORD status = 99;
    bool neverHidden = true;
};
Watched CommandWatched(const Velumbra& velumbra, const std::string& line) {
    Watched watched;
    Program start;
    if (!start.Start(VelumbraPath(), line)) return watched;
    const DWORD deadline = GetTickCount() + kAnswerLimit + 5000;
    while (!start.WaitExit(0, &watched.status) && GetTickCount() < deadline) {
        if (!IsWindowVisible(velumbra.backdrop)) watched.neverHidden = false;
        Sleep(1);
    }
    // A pass or two after it as well.
    WaitFor(
        [&] {
            if (!IsWindowVisible(velumbra.backdrop)) watched.neverHidden = false;
            return false;
        },
        300);
    start.Kill();
    return watched;
}

}  // namespace

int GroupCommands(const GroupArguments&) {
    Report report("commands");
    Desk desk;
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra) && Loaded(velumbra)) {
            const bool shown = ShownBehind(desk, velumbra);
            HWND window = velumbra.backdrop;

            Watched set = CommandWatched(velumbra, "/set /opacity=60");
            const bool dimmed = WaitFor([&] { return LayeredAlpha(window) == 153; }, 2000);
            report.Check(
                "\"/set /opacity=60\": status 0, dimmed to 60 % in the same window, "
                "never hidden",
                shown && set.status == 0 && dimmed && set.neverHidden &&
                    FindBackdrop(velumbra.program.Pid()) == window,
                Format("status %lu, alpha %d", set.status, LayeredAlpha(window)));

            set = CommandWatched(velumbra, "/set /color=402010");
            std::string repaint;
            report.Check("\"/set /color=402010\": status 0, painted dark blue, never hidden",
                         set.status == 0 && set.neverHidden &&
                             RepaintsWith(velumbra, RGB(0x10, 0x20, 0x40), &repaint),
                         Format("status %lu; %s", set.status, repaint.c_str()));
            report.Check("the settings the line does not name are kept: still dimmed",
                         LayeredAlpha(window) == 153, Format("alpha %d", LayeredAlpha(window)));

            std::string box;
            const DWORD refused = LaterStart("/set /opacity=500", &box);
            // The sender's box was in front meanwhile: the console again.
            ShownBehind(desk, velumbra);
            report.Check(
                "\"/set /opacity=500\": status 3, a box names the problem, and "
                "nothing changed",
                refused == 3 && box.find("Nothing was changed") != std::string::npos &&
                    box.find("/opacity=500 is not 1 to 99") != std::string::npos &&
                    LayeredAlpha(window) == 153,
                Format("status %lu, alpha %d, box \"%s\"", refused, LayeredAlpha(window),
                       box.c_str()));

            // Two commands on one line: refused whole, nothing done.
            const DWORD twoCommands = LaterStart("/close /set /opacity=50", &box);
            ShownBehind(desk, velumbra);
            report.Check(
                "\"/close /set /opacity=50\": status 3, one command at a time, nothing done",
                twoCommands == 3 && box.find("one command at a time") != std::string::npos &&
                    velumbra.program.Running() && LayeredAlpha(window) == 153,
                Format("status %lu, alpha %d, box \"%s\"", twoCommands, LayeredAlpha(window),
                       box.c_str()));

            // A start while it runs, with a mistyped switch: its box says so,
            // and how to change the running one; the running one as it was.
            const DWORD mistyped = LaterStart("/opacty=60", &box);
            ShownBehind(desk, velumbra);
            report.Check(
                "a start with \"/opacty=60\" while it runs: a box says nothing was used, and "
                "/set",
                mistyped == 0 && box.find("runs already") != std::string::npos &&
                    box.find("velumbra /set") != std::string::npos && LayeredAlpha(window) == 153,
                Format("status %lu, box \"%s\"", mistyped, box.c_str()));
            box.clear();
            const DWORD plain = LaterStart("/opacity=60", &box);
            report.Check("...and a start with a good line while it runs ends silently",
                         plain == 0 && box.empty(), Format("status %lu", plain));

            // Seen on the screen: the dark blue it was painted becomes black.
            set = CommandWatched(velumbra, "/set /default");
            COLORREF seen = CLR_INVALID;
            report.Check(
                "\"/set /default\": status 0, opaque and black again, never hidden",
                set.status == 0 && set.neverHidden &&
                    WaitFor([&] { return LayeredAlpha(window) < 0; }, 2000) &&
                    WaitFor([&] { return (seen = ScreenPixel(kProbeX, kProbeY)) == 0; }, 3000),
                Format("status %lu, alpha %d, %06lx on screen", set.status, LayeredAlpha(window),
                       seen));

            // A class: the other window counts from now on, and a show from
            // hidden lies behind it.
            StandIn third("HarnessThird", "Third window", 60, 60, 200, 120);
            const DWORD classStatus = LaterStart("/set /class=HarnessOther");
            const bool followsOther =
                Arrange([&] {
                    if (!third.Activate()) return false;
                    velumbra.Pass();
                    velumbra.WaitVisible(false, 2000);
                    if (!desk.other.Activate()) return false;
                    velumbra.Pass();
                    return velumbra.WaitVisible(true, 2000) &&
                           GetWindow(desk.other.hwnd(), GW_HWNDNEXT) == velumbra.backdrop;
                }) > 0;
            report.Check("\"/set /class=HarnessOther\": status 0, shown behind that window",
                         classStatus == 0 && followsOther,
                         Format("status %lu; visible %d, in front %s", classStatus,
                                velumbra.Visible(), ClassNameOf(GetForegroundWindow()).c_str()));
            LaterStart("/set /default");

            // The hot key: taken, then another in its place and the first
            // given back.
            const DWORD keyB = LaterStart("/set /hotkey=ctrl+alt+b");
            const bool bTaken = !KeyFree('B');
            const DWORD keyC = LaterStart("/set /hotkey=ctrl+alt+c");
            report.Check(
                "\"/set /hotkey=\": the key taken; another in its place, the first given back",
                keyB == 0 && bTaken && keyC == 0 && KeyFree('B') && !KeyFree('C'),
                Format("statuses %lu and %lu", keyB, keyC));
            LaterStart("/set /default");
            report.Check("\"/set /default\": the key given back", KeyFree('C'));

            // The pause from scripts.
            ShownBehind(desk, velumbra);
            const DWORD paused = LaterStart("/pause");
            const bool hidden = velumbra.WaitVisible(false, 1000);
            velumbra.Pass();
            const bool stays = !velumbra.WaitVisible(true, kTick + 300);
            report.Check("\"/pause\": status 0, hidden, and stays hidden over a tick",
                         paused == 0 && hidden && stays, Format("status %lu", paused));
            const DWORD resumed = LaterStart("/resume");
            report.Check("\"/resume\": status 0, shown again behind the console",
                         resumed == 0 && velumbra.WaitVisible(true, 2000),
                         Format("status %lu", resumed));
            const DWORD toggled = LaterStart("/toggle");
            const bool toggledOff = velumbra.WaitVisible(false, 1000);
            const DWORD toggledBack = LaterStart("/toggle");
            report.Check(
                "\"/toggle\" twice: hidden, then shown",
                toggled == 0 && toggledOff && toggledBack == 0 && velumbra.WaitVisible(true, 2000));
            // "/resume" holds "/r": it closes nothing.
            report.Check("\"/resume\" closes nothing", velumbra.program.Running());

            // Hung: no answer within its 5 s, status 2, and nothing changed.
            SuspendThread(velumbra.program.MainThread());
            const DWORD start = GetTickCount();
            const DWORD hung = LaterStart("/set /opacity=70");
            const DWORD waited = GetTickCount() - start;
            ResumeThread(velumbra.program.MainThread());
            Pause(500);
            report.Check(
                "a hung instance: status 2 after its 5 s, and nothing changed",
                hung == 2 && waited >= kAnswerLimit && LayeredAlpha(window) < 0,
                Format("status %lu after %lu ms, alpha %d", hung, waited, LayeredAlpha(window)));
        }
        velumbra.Close();
    }
    {
        // None running: status 1, and no instance started.
        const DWORD set = LaterStart("/set /opacity=60");
        const DWORD pause = LaterStart("/pause");
        Pause(300);
        report.Check("none running: \"/set\" and \"/pause\" answer 1 and start nothing",
                     set == 1 && pause == 1 && FindBackdrop() == nullptr,
                     Format("statuses %lu and %lu", set, pause));
    }
    {
        // A "/set" racing a start: one instance in the end, and the set
        // either taken by it or answered with 1.
        Program start;
        Program set;
        start.Start(VelumbraPath(), "");
        set.Start(VelumbraPath(), "/set /opacity=60");
        DWORD setStatus = 99;
        set.WaitExit(kAnswerLimit + 3000, &setStatus);
        HWND backdrop = WaitBackdrop(start.Pid(), kStartLimit);
        int captioned = 0;
        for (HWND found = nullptr; (found = FindWindowExA(nullptr, found, nullptr, kCaption));)
            ++captioned;
        const bool consistent = setStatus == 1 || (setStatus == 0 && LayeredAlpha(backdrop) == 153);
        report.Check("\"/set\" racing a start: one instance, the set taken or answered 1",
                     backdrop != nullptr && captioned == 1 && consistent,
                     Format("status %lu, %d captioned, alpha %d", setStatus, captioned,
                            LayeredAlpha(backdrop)));
        // ...and racing a close: the instance gone, the set 0 or 1.
        Program close;
        close.Start(VelumbraPath(), "/close");
        const DWORD racing = LaterStart("/set /opacity=80");
        DWORD closeStatus = 99;
        close.WaitExit(kAnswerLimit + 3000, &closeStatus);
        report.Check("\"/set\" racing \"/close\": the instance gone, the set answered 0 or 1",
                     start.WaitExit(3000) && closeStatus == 0 && (racing == 0 || racing == 1),
                     Format("set %lu, close %lu", racing, closeStatus));
        start.Kill();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("commands", "", GroupCommands);
}  // namespace

}  // namespace e2e
