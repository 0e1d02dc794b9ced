// Both system families: Wine set to report major version 4 (NT 4.0, 98) or
// 5 and later (XP, 7). The registration for the shell's notifications
// follows the version; everything else behaves the same.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

// Wine's registration functions are stubs that say when they are called, on
// standard error; the test runner sends that to VELUMBRA_WINE_STDERR.
int GroupFamilies(const GroupArguments&) {
    Report report("system families");
    struct Row {
        const char* version;
        const char* family;
        bool shellHookWindow;
    };
    const Row rows[] = {{"nt40", "NT 4.0", false},
                        {"win98", "Windows 98", false},
                        {"winxp", "Windows XP", true},
                        {"win7", "Windows 7", true}};
    SetWineDebug("fixme+win,fixme+shell");
    for (const Row& row : rows) {
        SetWindowsVersion(row.version);
        const std::size_t logBefore = ReadWineLog().size();
        const std::string prefix = std::string(row.family) + ": ";
        {
            Desk desk;
            desk.other.Activate();
            Velumbra velumbra;
            if (StartedOrReported(report, velumbra, "", prefix + "velumbra starts")) {
                desk.console.Activate();
                velumbra.Pass();
                report.Check(prefix + "tracking shows behind the console",
                             velumbra.WaitVisible(true, 2000) &&
                                 BehindAndCovering(desk.console.hwnd(), velumbra.backdrop));
                // Wine starts each line with the calling thread's id. The
                // registration is made during the load, before the window
                // showed; wait for its line, then look for the other one.
                const std::string thread = Format("%04lx:", velumbra.program.MainThreadId());
                const std::string byWindowLine = thread + "fixme:win:RegisterShellHookWindow";
                const std::string byOrdinalLine = thread + "fixme:shell:RegisterShellHook";
                std::string log;
                WaitFor(
                    [&] {
                        const std::string whole = ReadWineLog();
                        log = whole.size() > logBefore ? whole.substr(logBefore) : "";
                        return log.find(row.shellHookWindow ? byWindowLine : byOrdinalLine) !=
                               std::string::npos;
                    },
                    3000);
                const bool byWindow = log.find(byWindowLine) != std::string::npos;
                const bool byOrdinal = log.find(byOrdinalLine) != std::string::npos;
                report.Check(
                    prefix + (row.shellHookWindow ? "registered with RegisterShellHookWindow only"
                                                  : "registered by SHELL32 ordinal 181 only"),
                    row.shellHookWindow ? (byWindow && !byOrdinal) : (byOrdinal && !byWindow),
                    Format("log %u bytes; RegisterShellHookWindow %s, ordinal 181 %s",
                           unsigned(log.size()), byWindow ? "called" : "not called",
                           byOrdinal ? "called" : "not called"));
                velumbra.Close();
            }
        }
        RunHookSet(report, prefix.c_str());
    }
    SetWindowsVersion(nullptr);
    SetWineDebug("-all");
    return report.Finish();
}

namespace {
const GroupRegistration registered("families", "", GroupFamilies);
}  // namespace

}  // namespace e2e
