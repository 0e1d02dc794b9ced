// Today's terminals: with "/terminals" their classes count as consoles, with
// "/class=" any named class does, and behind a real console nobody here
// wrote (Wine's own, for cmd.exe) the backdrop appears as behind any other.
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

void WithRealConsole(Report& report, StandIn& other, const std::string& screenshot) {
    RealConsole console;
    const std::string seenClass = ClassNameOf(console.window);
    report.Check("cmd.exe opens a real Wine console in front",
                 console.window != nullptr && seenClass == "WineConsoleClass" && console.Activate(),
                 "class " + seenClass);
    if (console.window == nullptr) return;
    {
        Velumbra plain;
        const bool started = console.Activate() && plain.Start();
        report.Check("real console, without \"/terminals\": never shown",
                     started && !plain.WaitVisible(true, kTick + 500));
        plain.Close();
    }
    {
        Velumbra velumbra;
        const bool started = console.Activate() && velumbra.Start("/terminals /color=603010");
        const bool shown = started && velumbra.WaitVisible(true, kTick + 500) &&
                           BehindAndCovering(console.window, velumbra.backdrop);
        report.Check("real console, with \"/terminals\": shown directly behind it within a tick",
                     shown);
        if (shown && !screenshot.empty()) {
            DWORD bytes = 0;
            const bool saved = SaveScreenshot(screenshot, "cmd.exe", &bytes);
            report.Check("screenshot of the backdrop behind the real console saved", saved,
                         Format("%s, %lu bytes", screenshot.c_str(), bytes));
        }
        // No notification comes from Wine's shell: the tick hides it.
        other.Activate();
        report.Check("real console, with \"/terminals\": hidden when another window is in front",
                     shown && velumbra.WaitVisible(false, 2 * kTick + 500));
        velumbra.Close();
    }
}

}  // namespace

int GroupTerminals(const GroupArguments& arguments) {
    const std::string screenshot = arguments.empty() ? "" : arguments[0];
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
            // First, while no class "Foo" exists anywhere (class names are
            // atoms, and atoms ignore case): a name counts in any letter case,
            // as Windows matches classes; a longer one does not.
            {
                const HelperInFront helper("foo");
                velumbra.Pass();
                report.Check(
                    "\"/class=Foo,Bar\": \"foo\" counts, in any letter case",
                    helper.inFront && helper.className == "foo" && velumbra.WaitVisible(true, 2000),
                    "class read back: " + helper.className);
            }
            {
                const HelperInFront helper("FooBar");
                velumbra.Pass();
                report.Check(
                    "\"/class=Foo,Bar\": \"FooBar\" does not count: hidden, through a tick",
                    helper.inFront && velumbra.WaitVisible(false, 2000) &&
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
    {
        // A class name with a blank, quoted.
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/class=\"Window Class\"",
                              "/class=\"Window Class\": velumbra starts")) {
            StandIn named("Window Class", "Window Class", 300, 200, 400, 300);
            const bool front = named.Activate();
            report.Check("/class=\"Window Class\": a class with a blank counts as a console",
                         front && TracksCorrectly(velumbra, named, other));
            StandIn shorter("Window", "Window", 300, 200, 400, 300);
            const bool shorterFront = shorter.Activate();
            velumbra.Pass();
            report.Check("/class=\"Window Class\": \"Window\" does not",
                         shorterFront && !velumbra.WaitVisible(true, kTick + 500));
            other.Activate();
            velumbra.Close();
        }
    }
    {
        // The switch quoted whole, as cmd passes "/class=A Class With Blanks":
        // at a start, and sent with /set.
        StandIn named("A Class With Blanks", "A Class With Blanks", 300, 200, 400, 300);
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/terminals \"/class=A Class With Blanks\"",
                              "\"/class=A Class With Blanks\": velumbra starts")) {
            const bool front = named.Activate();
            report.Check("\"/class=A Class With Blanks\" quoted whole at a start: it counts",
                         front && TracksCorrectly(velumbra, named, other));
            velumbra.Close();
        }
        Velumbra plain;
        if (StartedOrReported(report, plain, "/terminals")) {
            const DWORD status = LaterStart("/set \"/class=A Class With Blanks\"");
            const bool front = named.Activate();
            report.Check(
                "\"/class=A Class With Blanks\" quoted whole in /set: taken, and it counts",
                status == 0 && front && TracksCorrectly(plain, named, other),
                Format("/set answered %lu", status));
            plain.Close();
        }
    }
    WithRealConsole(report, other, screenshot);
    return report.Finish();
}

namespace {
const GroupRegistration registered("terminals", "[SCREENSHOT]", GroupTerminals);
}  // namespace

}  // namespace e2e
