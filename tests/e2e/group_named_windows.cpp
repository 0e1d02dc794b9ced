// Windows named in lists: programs by name ("/class=velumbra_e2e.exe", the
// harness's own), windows that never count ("/exclude=") and windows that
// leave the backdrop as it is ("/keep="), each by class and by program,
// under "/class=*" and beside the console classes. Wine's notepad is the
// window of another program.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

// The harness's own program, whose windows the stand-ins are.
constexpr const char kHarnessProgram[] = "velumbra_e2e.exe";

// Wine's own notepad, a window of another program than the harness.
struct Notepad {
    Program process;
    HWND window = nullptr;
    Notepad() {
        process.Start("C:\\windows\\system32\\notepad.exe", "");
        WaitFor(
            [&] {
                window = FindWindowExA(nullptr, nullptr, "Notepad", nullptr);
                return window != nullptr && IsWindowVisible(window);
            },
            10000);
    }
    ~Notepad() { process.Kill(); }
    Notepad(const Notepad&) = delete;
    Notepad& operator=(const Notepad&) = delete;
};

// Brought to the front to stay: Wine's notepad, losing the activation,
// hands it to Wine's desktop window now and then about 20 ms after another
// window took it (measured: the first trial of a row, and every trial of
// some runs); once that time has passed, the window is brought back.
bool InFrontToStay(HWND window) {
    if (!MakeForeground(window)) return false;
    Pause(200);
    return GetForegroundWindow() == window || MakeForeground(window);
}

// Brought to the front, and a pass asked for as the shell's notification
// asks; false where it did not come to the front.
bool InFront(HWND window, Velumbra& velumbra) {
    if (!MakeForeground(window)) return false;
    Notify(velumbra.backdrop, 4, window);
    return true;
}

}  // namespace

int GroupNamedWindows(const GroupArguments&) {
    Report report("named windows");
    Desk desk;
    Notepad notepad;
    report.Check("Wine's notepad, a window of another program", notepad.window != nullptr);

    // Programs by name.
    {
        Velumbra velumbra;
        const std::string line = std::string("/class=") + kHarnessProgram;
        if (StartedOrReported(report, velumbra, line, "a program name: velumbra starts")) {
            const bool front = InFront(desk.other.hwnd(), velumbra);
            report.Check(
                Format("\"%s\": a window of that program counts, shown directly behind it",
                       line.c_str()),
                front && velumbra.WaitVisible(true, 2000) &&
                    WaitFor([&] { return BehindAndCovering(desk.other.hwnd(), velumbra.backdrop); },
                            1000));
            const bool notepadFront = InFront(notepad.window, velumbra);
            report.Check(Format("\"%s\": a window of another program does not count", line.c_str()),
                         notepadFront && velumbra.WaitVisible(false, 2000));
        }
        velumbra.Close();
    }
    // A class in another letter case than its own: notepad's is "Notepad".
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/class=notepad",
                              "\"/class=notepad\": velumbra starts")) {
            const bool front = InFront(notepad.window, velumbra);
            report.Check("\"/class=notepad\": Wine's notepad (class \"Notepad\") counts",
                         front && velumbra.WaitVisible(true, 2000));
        }
        velumbra.Close();
    }
    {
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/class=NoSuchProgram.exe",
                              "a name of no program: velumbra starts")) {
            const bool front = InFront(desk.other.hwnd(), velumbra);
            report.Check("\"/class=NoSuchProgram.exe\": no window counts",
                         front && !velumbra.WaitVisible(true, kTick + 500));
        }
        velumbra.Close();
    }

    // "/exclude=" and "/keep=": first a window that counts in front, then
    // the named one.
    struct Row {
        const char* line;
        HWND counts;  // in front first: shown
        HWND named;   // in front next
        bool hides;   // "/exclude=": hidden; "/keep=": left shown through a tick
    };
    const Row rows[] = {
        {"/class=* /exclude=HarnessOther", notepad.window, desk.other.hwnd(), true},
        {"/class=* /exclude=velumbra_e2e.exe", notepad.window, desk.console.hwnd(), true},
        {"/class=* /keep=HarnessOther", notepad.window, desk.other.hwnd(), false},
        {"/class=* /keep=velumbra_e2e.exe", notepad.window, desk.console.hwnd(), false},
        {"/keep=HarnessOther", desk.console.hwnd(), desk.other.hwnd(), false},
        {"/keep=notepad.exe", desk.console.hwnd(), notepad.window, false},
        {"/class=* /exclude=Notepad.EXE /keep=notepad.exe", desk.console.hwnd(), notepad.window,
         true},
    };
    for (const Row& row : rows) {
        Velumbra velumbra;
        if (!StartedOrReported(report, velumbra, row.line,
                               Format("\"%s\": velumbra starts", row.line)))
            continue;
        // Wine hands the activation from one process's window to another's
        // with no window in front for a moment (16 reads of 0 in 40 such
        // handoffs, measured): a pass that falls there hides the backdrop
        // before the named window is in front. Such a trial, and one in which
        // the named window did not stay in front, is arranged again.
        bool result = false;
        std::string last;  // what the last trial that was made again saw
        const auto again = [&](const char* why) {
            last = why;
            return false;
        };
        const int attempts = Arrange([&] {
            if (!InFront(row.counts, velumbra) || !velumbra.WaitVisible(true, 2000))
                return again("not shown behind the window that counts");
            // A row that hides needs the named window in front only until
            // the pass; one that keeps it shown, through the tick.
            const bool named = row.hides ? MakeForeground(row.named) : InFrontToStay(row.named);
            if (!named || !velumbra.Visible())
                return again("the named window not in front, or the backdrop gone at once");
            Notify(velumbra.backdrop, 4, row.named);
            HWND away = nullptr;
            const auto hidden = [&] {
                const HWND front = GetForegroundWindow();
                if (front != row.named && away == nullptr) away = front;
                return !velumbra.Visible();
            };
            result = row.hides ? WaitFor(hidden, 2000) : !WaitFor(hidden, kTick + 500);
            last = away == nullptr ? ""
                                   : Format("the front went to %p (%s)", static_cast<void*>(away),
                                            ClassNameOf(away).c_str());
            return away == nullptr || row.hides;
        });
        report.Check(
            Format("\"%s\": %s", row.line,
                   row.hides ? "the named window in front hides it"
                             : "the named window in front leaves it shown, through a tick"),
            attempts != 0 && result,
            Format("%d attempts%s%s", attempts, last.empty() ? "" : "; ", last.c_str()));
        velumbra.Close();
    }
    // Beside the console classes, an excluded console never counts.
    for (const char* line : {"/exclude=ConsoleWindowClass", "/exclude=velumbra_e2e.exe"}) {
        Velumbra velumbra;
        if (!StartedOrReported(report, velumbra, line, Format("\"%s\": velumbra starts", line)))
            continue;
        const bool front = InFront(desk.console.hwnd(), velumbra);
        report.Check(Format("\"%s\": the console in front never shows it", line),
                     front && !velumbra.WaitVisible(true, kTick + 500));
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("named-windows", "", GroupNamedWindows);
}  // namespace

}  // namespace e2e
