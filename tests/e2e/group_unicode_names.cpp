// Names outside ASCII, on a Windows NT (as Wine is): the command line and
// the windows' classes are read in Unicode, and compared in any letter case
// as the system compares them; two names that share no letter never match,
// though both would read "???" in the ANSI code page.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const unsigned char c : bytes) hex += Format("%02x", c);
    return hex;
}

}  // namespace

int GroupUnicodeNames(const GroupArguments&) {
    Report report("unicode names");
    Desk desk;
    struct Row {
        const char* what;
        const char* windowClass;  // UTF-8
        const char* line;         // UTF-8
        bool counts;
    };
    const Row rows[] = {
        {"\"Fenêtre\" as /class=FENÊTRE, in another case", "Fen\xC3\xAAtre",
         "/class=FEN\xC3\x8ATRE", true},
        {"\"Fenêtre\" as /class=fenêtre", "Fen\xC3\xAAtre", "/class=fen\xC3\xAAtre", true},
        // Neither name upper case: each is upper-cased to compare.
        {"\"FENêtre\" as /class=fenÊtre, each in two cases", "FEN\xC3\xAAtre",
         "/class=fen\xC3\x8Atre", true},
        {"\"Fenêtre\" not as /class=FENETRE, without its accent", "Fen\xC3\xAAtre",
         "/class=FENETRE", false},
        {"\"窗口类\" as /class=窗口类", "\xE7\xAA\x97\xE5\x8F\xA3\xE7\xB1\xBB",
         "/class=\xE7\xAA\x97\xE5\x8F\xA3\xE7\xB1\xBB", true},
        {"\"窗口类\" not as /class=文件夹", "\xE7\xAA\x97\xE5\x8F\xA3\xE7\xB1\xBB",
         "/class=\xE6\x96\x87\xE4\xBB\xB6\xE5\xA4\xB9", false},
    };
    for (const Row& row : rows) {
        Program helper;
        helper.Start(HarnessPath(), "--wide-window " + Hex(row.windowClass));
        HWND window = nullptr;
        WaitFor([&] { return (window = FindWindowA(nullptr, "Wide window")) != nullptr; }, 5000);
        Velumbra velumbra;
        if (window != nullptr && StartedOrReported(report, velumbra, row.line) &&
            Loaded(velumbra)) {
            // From the other state: a window that counts shows the hidden
            // backdrop behind it; one that does not hides the shown one.
            bool before = ShownBehindConsole(desk, velumbra);
            if (row.counts) {
                desk.other.Activate();
                velumbra.Pass();
                before = before && velumbra.WaitVisible(false, 2000);
            }
            const int attempts = Arrange([&] {
                if (!MakeForeground(window)) return false;
                velumbra.Pass();
                const bool right =
                    row.counts
                        ? WaitFor([&] { return BehindAndCovering(window, velumbra.backdrop); },
                                  2000)
                        : velumbra.WaitVisible(false, 2000);
                return right && GetForegroundWindow() == window;
            });
            report.Check(std::string(row.what) + (row.counts ? ": counts" : ": does not count"),
                         before && attempts > 0,
                         !velumbra.Visible()                            ? "hidden"
                         : BehindAndCovering(window, velumbra.backdrop) ? "shown behind it"
                                                                        : "shown, not behind it");
        } else if (window == nullptr) {
            report.Check(row.what, false, "the helper's window never came");
        }
        velumbra.Close();
        if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
        helper.WaitExit(3000);
        helper.Kill();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("unicode-names", "", GroupUnicodeNames);
}  // namespace

}  // namespace e2e
