// A close request, posted or sent, shown or hidden, ends the program.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupClose(const GroupArguments&) {
    Report report("close");
    Desk desk;
    struct Row {
        const char* what;
        bool shown;
        bool send;
    };
    const Row rows[] = {{"hidden, posted WM_CLOSE", false, false},
                        {"hidden, sent WM_CLOSE", false, true},
                        {"shown, posted WM_CLOSE", true, false},
                        {"shown, sent WM_CLOSE", true, true}};
    for (const Row& row : rows) {
        (row.shown ? desk.console : desk.other).Activate();
        Velumbra velumbra;
        const bool started = velumbra.Start();
        velumbra.Pass();
        const bool ready = started && velumbra.WaitVisible(row.shown, 2000);
        if (row.send) {
            DWORD_PTR result = 0;
            SendMessageTimeoutA(velumbra.backdrop, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 3000, &result);
        } else {
            PostMessageA(velumbra.backdrop, WM_CLOSE, 0, 0);
        }
        DWORD code = 99;
        const bool ended = velumbra.program.WaitExit(3000, &code);
        report.Check(std::string(row.what) + ": ends promptly with status 0",
                     ready && ended && code == 0,
                     Format("%sstatus %lu", started ? "" : "did not start; ", code));
    }
    // "/close", for scripts: closes a running one silently with status 0;
    // with none running, ends with status 1 and never starts one.
    {
        Velumbra velumbra;
        const bool started = velumbra.Start() && Loaded(velumbra);
        Program close;
        DWORD code = 99;
        const bool ended = close.Start(VelumbraPath(), "/close") &&
                           close.WaitExit(kCloseRequestLimit + 3000, &code);
        report.Check("\"/close\" with one running: closed, status 0, no box",
                     started && ended && code == 0 && velumbra.program.WaitExit(3000) &&
                         !BoxEverShown(close, 300),
                     Format("status %lu", code));
    }
    {
        Program close;
        DWORD code = 99;
        const bool ended = close.Start(VelumbraPath(), "/close") && close.WaitExit(5000, &code);
        report.Check(
            "\"/close\" with none running: status 1, never a backdrop, no box",
            ended && code == 1 && FindBackdrop(close.Pid()) == nullptr && FindBackdrop() == nullptr,
            Format("status %lu", code));
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("close", "", GroupClose);
}  // namespace

}  // namespace e2e
