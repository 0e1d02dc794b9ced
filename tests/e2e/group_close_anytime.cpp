// A close request at any moment of the backdrop's work ends it cleanly.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupCloseAnytime(const GroupArguments&) {
    Report report("close at any moment");
    Desk desk;
    struct Row {
        const char* what;
        std::function<void(Velumbra&)> act;
    };
    const Row rows[] = {
        {"WM_CLOSE with a tracking request queued before it",
         [&](Velumbra& v) {
             desk.console.Activate();
             v.Pass();
             PostMessageA(v.backdrop, WM_CLOSE, 0, 0);
         }},
        {"WM_CLOSE right behind a notification that shows the backdrop",
         [&](Velumbra& v) {
             desk.console.Activate();
             Notify(v.backdrop, 4, desk.console.hwnd());
             PostMessageA(v.backdrop, WM_CLOSE, 0, 0);
         }},
        {"WM_CLOSE while shown, then notifications after it",
         [&](Velumbra& v) {
             desk.console.Activate();
             v.Pass();
             v.WaitVisible(true, 2000);
             PostMessageA(v.backdrop, WM_CLOSE, 0, 0);
             for (int i = 0; i < 50; ++i) Notify(v.backdrop, 4, desk.other.hwnd());
         }},
        {"WM_CLOSE twice in a row",
         [&](Velumbra& v) {
             PostMessageA(v.backdrop, WM_CLOSE, 0, 0);
             PostMessageA(v.backdrop, WM_CLOSE, 0, 0);
         }},
        {"WM_CLOSE sent while a flood of requests waits",
         [&](Velumbra& v) {
             for (int i = 0; i < 500; ++i) v.Pass();
             DWORD_PTR result = 0;
             SendMessageTimeoutA(v.backdrop, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 3000, &result);
         }},
    };
    for (const Row& row : rows) {
        desk.other.Activate();
        Velumbra velumbra;
        const bool started = velumbra.Start();
        if (started) row.act(velumbra);
        DWORD code = 99;
        const bool ended = started && velumbra.program.WaitExit(3000, &code);
        report.Check(std::string(row.what) + ": ends with status 0", ended && code == 0,
                     Format("%sstatus %lu", started ? "" : "did not start; ", code));
        report.Check(std::string(row.what) + ": no backdrop left",
                     started && FindBackdrop() == nullptr);
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("close-anytime", "", GroupCloseAnytime);
}  // namespace

}  // namespace e2e
