// Today's terminals: with "/terminals" their classes count as consoles, with
// "/class=" any named class does, and behind a real console nobody here
// wrote (Wine's own, for cmd.exe) the backdrop appears as behind any other.
#include <set>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

const char* const kTerminalClasses[] = {"CASCADIA_HOSTING_WINDOW_CLASS",
                                        "mintty",
                                        "VirtualConsoleClass",
                                        "org.wezfurlong.wezterm",
                                        "PuTTY",
                                        "VTWin32",
                                        "WineConsoleClass"};

std::set<HWND> WineConsoles() {
    std::set<HWND> found;
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, "WineConsoleClass", nullptr)) != nullptr)
        found.insert(window);
    return found;
}

void RealConsole(Report& report, StandIn& other, const std::string& screenshot) {
    const std::set<HWND> before = WineConsoles();
    Program cmd;
    cmd.Start("C:\\windows\\system32\\cmd.exe", "", CREATE_NEW_CONSOLE);
    HWND console = nullptr;
    WaitFor(
        [&] {
            for (HWND window : WineConsoles())
                if (before.count(window) == 0) console = window;
            return console != nullptr && IsWindowVisible(console);
        },
        10000);
    const std::string seenClass = ClassNameOf(console);
    auto inFront = [&] {
        SetForegroundWindow(console);
        return console != nullptr &&
               WaitFor([&] { return GetForegroundWindow() == console; }, 5000);
    };
    report.Check("cmd.exe opens a real Wine console in front",
                 console != nullptr && seenClass == "WineConsoleClass" && inFront(),
                 "class " + seenClass);
    if (console == nullptr) return;
    // Kept out of Wine's z-order re-sync with the X stacking, as the
    // stand-ins are, so that the window below it is the one the program put
    // there (the window itself, its class and its process are untouched).
    SetWindowLongA(console, GWL_EXSTYLE, GetWindowLongA(console, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
    {
        Velumbra plain;
        const bool started = inFront() && plain.Start();
        report.Check("real console, without \"/terminals\": never shown",
                     started && !plain.WaitVisible(true, kTick + 500));
        plain.Close();
    }
    {
        Velumbra velumbra;
        const bool started = inFront() && velumbra.Start("/terminals /color=603010");
        const bool shown = started && velumbra.WaitVisible(true, kTick + 500) &&
                           BehindAndCovering(console, velumbra.backdrop);
        report.Check("real console, with \"/terminals\": shown directly behind it within a tick",
                     shown);
        if (shown && !screenshot.empty()) {
            // On the X screen the backdrop is drawn above the console; raise
            // the console's own X window for the picture.
            const std::string file = DosPath(screenshot);
            DeleteFileA(file.c_str());
            StartUnix("/usr/bin/xdotool search --name cmd.exe windowraise");
            Pause(500);
            StartUnix("/usr/bin/import -window root " + screenshot);
            // Written once import is done with it: its size stands still.
            DWORD last = 0;
            int steady = 0;
            const bool saved = WaitFor(
                [&] {
                    Pause(100);
                    WIN32_FILE_ATTRIBUTE_DATA data{};
                    const DWORD size =
                        GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data)
                            ? data.nFileSizeLow
                            : 0;
                    steady = size != 0 && size == last ? steady + 1 : 0;
                    last = size;
                    return steady >= 3;
                },
                15000);
            report.Check("screenshot of the backdrop behind the real console saved", saved,
                         Format("%s, %lu bytes", screenshot.c_str(), last));
        }
        // No notification comes from Wine's shell: the tick hides it.
        other.Activate();
        report.Check("real console, with \"/terminals\": hidden when another window is in front",
                     shown && velumbra.WaitVisible(false, 2 * kTick + 500));
        velumbra.Close();
    }
    cmd.Kill();
    WaitFor([&] { return !IsWindow(console); }, 5000);
}

}  // namespace

int GroupTerminals(const std::string& screenshot) {
    Report report("terminals");
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    other.Activate();

    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/terminals", "\"/terminals\": velumbra starts")) {
            for (const char* className : kTerminalClasses) {
                StandIn terminal(className, className, 300, 200, 400, 300);
                const bool inFront = terminal.Activate();
                report.Check(Format("\"/terminals\": \"%s\" counts as a console", className),
                             inFront && TracksCorrectly(velumbra, terminal, other));
            }
            velumbra.Close();
        }
    }
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra)) {
            for (const char* className : kTerminalClasses) {
                StandIn terminal(className, className, 300, 200, 400, 300);
                const bool inFront = terminal.Activate();
                velumbra.Pass();
                report.Check(Format("without \"/terminals\": \"%s\" never shown", className),
                             inFront && !velumbra.WaitVisible(true, kTick + 500));
                other.Activate();
            }
            velumbra.Close();
        }
    }
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/class=Foo,Bar", "\"/class=\": velumbra starts")) {
            // First, while no class "Foo" exists anywhere: class names are
            // atoms, and atoms ignore case.
            {
                const HelperInFront helper("foo");
                velumbra.Pass();
                report.Check("\"/class=Foo,Bar\": \"foo\" never shown",
                             helper.inFront && helper.className == "foo" &&
                                 !velumbra.WaitVisible(true, kTick + 500),
                             "class read back: " + helper.className);
            }
            for (const char* className : {"Foo", "Bar"}) {
                StandIn named(className, className, 300, 200, 400, 300);
                const bool front = named.Activate();
                report.Check(Format("\"/class=Foo,Bar\": \"%s\" counts as a console", className),
                             front && TracksCorrectly(velumbra, named, other));
            }
            velumbra.Close();
        }
    }
    RealConsole(report, other, screenshot);
    return report.Finish();
}

}  // namespace e2e
