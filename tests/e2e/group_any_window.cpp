// "/class=*": every application window counts. The backdrop lies directly
// behind each one in turn as it comes to the front, behind a dialog's owner,
// hides for the desktop, and is left as it is while the shell's own windows
// are in front.
#include <memory>
#include <string>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

bool DirectlyBehind(HWND window, const Velumbra& velumbra) {
    return velumbra.Visible() && GetWindow(window, GW_HWNDNEXT) == velumbra.backdrop &&
           CoversScreen(velumbra.backdrop);
}

// The window comes to the front; the shell's notification follows, where
// notify says so, else the tick acts.
bool InFront(HWND window, Velumbra& velumbra, bool notify) {
    if (!MakeForeground(window)) return false;
    if (notify) Notify(velumbra.backdrop, 4, window);
    return true;
}

}  // namespace

int GroupAnyWindow(const GroupArguments&) {
    Report report("any window");
    App first("HarnessAppOne", "App one", 60, 60);
    App second("HarnessAppTwo", "App two", 460, 260);
    report.Check("two application windows of their own processes",
                 first.window != nullptr && second.window != nullptr);

    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/class=Nothing",
                              "without \"*\": velumbra starts")) {
            const bool front = InFront(first.window, velumbra, true);
            report.Check("without \"*\": an application window in front is never shown behind",
                         front && !velumbra.WaitVisible(true, kTick + 500));
        }
        velumbra.Close();
    }

    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra, "/class=*")) return report.Finish();
    struct Turn {
        const char* what;
        const App& app;
        bool notify;
    };
    const Turn turns[] = {{"the first, notified", first, true},
                          {"the second, notified", second, true},
                          {"the first again, by the tick alone", first, false}};
    for (const Turn& turn : turns) {
        const bool front = InFront(turn.app.window, velumbra, turn.notify);
        const bool behind =
            front && WaitFor([&] { return DirectlyBehind(turn.app.window, velumbra); },
                             turn.notify ? 2000 : 2 * kTick + 500);
        report.Check(Format("\"/class=*\": directly behind %s, covering the screen, the window "
                            "keeping the activation",
                            turn.what),
                     behind && GetForegroundWindow() == turn.app.window);
    }

    // The shell's own windows and tool windows in front: left shown where it
    // was, through a tick. Wine now and then hands the activation to its
    // desktop window for a moment when it moves between windows; a trial
    // that saw that is arranged again.
    {
        StandIn app("HarnessApp", "Harness app", 60, 320, 300, 200);
        const char* const shellClasses[] = {"Shell_TrayWnd",
                                            "Shell_SecondaryTrayWnd",
                                            "Windows.UI.Core.CoreWindow",
                                            "XamlExplorerHostIslandWindow",
                                            "MultitaskingViewFrame",
                                            "TaskSwitcherWnd",
                                            "ForegroundStaging",
                                            "NotifyIconOverflowWindow",
                                            "TopLevelWindowForOverflowXamlIsland",
                                            nullptr};
        for (const char* const* shellClass = shellClasses;; ++shellClass) {
            const bool toolWindow = *shellClass == nullptr;
            const char* className = toolWindow ? "HarnessToolWindow" : *shellClass;
            RegisterStandInClass(className);
            HWND shell =
                CreateWindowExA(WS_EX_TRANSPARENT | (toolWindow ? WS_EX_TOOLWINDOW : 0), className,
                                className, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700, 500, 250, 180,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
            bool stayed = false;
            const int attempts = Arrange([&] {
                if (!InFront(app.hwnd(), velumbra, true) ||
                    !WaitFor([&] { return DirectlyBehind(app.hwnd(), velumbra); }, 2000) ||
                    !InFront(shell, velumbra, true))
                    return false;
                bool shellStayed = true;
                const bool moved = WaitFor(
                    [&] {
                        shellStayed = shellStayed && GetForegroundWindow() == shell;
                        return !DirectlyBehind(app.hwnd(), velumbra);
                    },
                    kTick + 500);
                stayed = !moved;
                return shellStayed;
            });
            report.Check(Format("\"%s\"%s in front: left shown behind the window it was behind, "
                                "through a tick",
                                className, toolWindow ? " (a tool window)" : ""),
                         attempts != 0 && stayed, Format("%d attempts", attempts));
            // Not destroyed while it is active: Wine would then hand the
            // activation on a moment later.
            app.Activate();
            DestroyWindow(shell);
            if (toolWindow) break;
        }
    }

    // The desktop in front: hidden.
    for (const char* className : {"Progman", "WorkerW"}) {
        StandIn desktop(className, className, 700, 500, 250, 180);
        const bool arranged = InFront(first.window, velumbra, true) &&
                              WaitFor([&] { return DirectlyBehind(first.window, velumbra); }, 2000);
        const bool front = InFront(desktop.hwnd(), velumbra, true);
        report.Check(Format("\"%s\" in front: hidden", className),
                     arranged && front && velumbra.WaitVisible(false, 2000));
    }

    // A dialog in front: behind the window that owns it, the dialog above
    // that window, so that the two stay lit together.
    {
        App withDialog("HarnessAppThree", "App three", 260, 160, App::Kind::WithDialog);
        bool behindOwner = false;
        const int attempts = Arrange([&] {
            if (withDialog.dialog == nullptr || !withDialog.Activate()) return false;
            Notify(velumbra.backdrop, 4, withDialog.dialog);
            behindOwner =
                WaitFor([&] { return DirectlyBehind(withDialog.window, velumbra); }, 2000);
            return behindOwner || GetForegroundWindow() == withDialog.dialog;
        });
        const bool dialogAbove = GetWindow(withDialog.dialog, GW_HWNDNEXT) == withDialog.window;
        report.Check("a dialog in front: directly behind the window that owns it, the dialog above",
                     attempts != 0 && behindOwner && dialogAbove, Format("%d attempts", attempts));
    }

    // The window it lies behind, minimised by its own program while it
    // stays the window in front: hidden at once, and still hidden after a
    // tick. Wine may hand the activation on as a window is minimised; such
    // a trial is made again.
    {
        App minimised("HarnessAppFour", "App four", 160, 120);
        bool hidden = false, stayed = false;
        const int attempts = Arrange([&] {
            if (IsIconic(minimised.window)) ShowWindow(minimised.window, SW_RESTORE);
            if (!InFront(minimised.window, velumbra, true) ||
                !WaitFor([&] { return DirectlyBehind(minimised.window, velumbra); }, 2000))
                return false;
            ShowWindowAsync(minimised.window, SW_SHOWMINIMIZED);
            if (!WaitFor([&] { return IsIconic(minimised.window) != 0; }, 2000) ||
                GetForegroundWindow() != minimised.window)
                return false;
            Notify(velumbra.backdrop, 4, minimised.window);
            hidden = velumbra.WaitVisible(false, 400);
            stayed = hidden && !velumbra.WaitVisible(true, kTick + 300);
            return GetForegroundWindow() == minimised.window;
        });
        report.Check(
            "the window it lies behind minimised, still in front: hidden at once, and "
            "after a tick",
            attempts != 0 && hidden && stayed, Format("%d attempts", attempts));
        ShowWindow(minimised.window, SW_RESTORE);
    }

    // Consoles count like any window.
    {
        StandIn console("ConsoleWindowClass", "Console A", 300, 200, 400, 300);
        const bool front = InFront(console.hwnd(), velumbra, true);
        report.Check(
            "a console in front: directly behind it",
            front && WaitFor([&] { return DirectlyBehind(console.hwnd(), velumbra); }, 2000));
    }
    velumbra.Close();

    // Translucent: a click on a window that shows through brings it to the
    // front, and the backdrop follows it there.
    {
        const Compositor compositor;
        Velumbra dim;
        if (StartedOrReported(report, dim, "/class=* /opacity=60",
                              "\"/class=* /opacity=60\": velumbra starts")) {
            // Behind the first, then the click; a busy machine may lose a
            // click, so the arrangement is tried again.
            bool arranged = false;
            const int attempts = Arrange([&] {
                arranged = InFront(first.window, dim, true) &&
                           WaitFor([&] { return DirectlyBehind(first.window, dim); }, 2000);
                if (!arranged) return false;
                RECT area{};
                GetWindowRect(second.window, &area);
                ClickAt(area.right - 40, area.bottom - 40);
                return WaitFor([&] { return GetForegroundWindow() == second.window; }, 3000);
            });
            dim.Pass();
            const bool follows =
                attempts > 0 &&
                WaitFor([&] { return DirectlyBehind(second.window, dim); }, 2 * kTick);
            report.Check(
                "\"/class=* /opacity=60\": a click on a dimmed window brings it to the "
                "front, and the backdrop follows it there",
                follows,
                !arranged       ? "never directly behind the first window"
                : attempts == 0 ? "the click never brought the window to the front"
                : follows       ? Format("%d attempts", attempts)
                                : "not directly behind the window clicked");
        }
        dim.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("any-window", "", GroupAnyWindow);
}  // namespace

}  // namespace e2e
