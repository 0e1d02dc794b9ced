// "/?": a box that lists the switches, and nothing else happens.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

bool ListsEverySwitch(const std::string& text) {
    for (const char* item : {"/r", "/rs", "/rh", "/close", "/terminals",
                             "/class=", "/exclude=", "/keep=", "/monitor=console", "/monitor=all",
                             "/monitor=others", "/opacity=", "/fade=", "/hotkey=", "/color=", "/?"})
        if (text.find(item) == std::string::npos) return false;
    return true;
}

}  // namespace

int GroupHelp(const GroupArguments&) {
    Report report("help");
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    other.Activate();
    struct Row {
        const char* what;
        const char* line;
        bool running;
    };
    const Row rows[] = {{"\"/?\" with nothing running", "/?", false},
                        {"\"/r /?\" with an instance running", "/r /?", true},
                        {"\"/rs /?\" with an instance running", "/rs /?", true}};
    for (const Row& row : rows) {
        Velumbra first;
        const bool started = !row.running || first.Start();
        Program help;
        help.Start(VelumbraPath(), row.line);
        HWND box = nullptr;
        WaitFor([&] { return (box = FindMessageBox(help.Pid())) != nullptr; }, kStartLimit);
        const MessageBoxSeen seen = box ? ReadMessageBox(box) : MessageBoxSeen{};
        const bool noBackdrop = FindBackdrop(help.Pid()) == nullptr;
        const bool firstUntouched =
            !row.running ||
            (first.program.Running() && FindBackdrop(first.program.Pid()) == first.backdrop);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        DWORD code = 99;
        const bool ended = help.WaitExit(3000, &code);
        report.Check(
            std::string(row.what) + ": a box titled \"Velumbra\" lists the switches",
            started && box != nullptr && seen.title == "Velumbra" && ListsEverySwitch(seen.text),
            Format("title \"%s\"", seen.title.c_str()));
        report.Check(std::string(row.what) + ": with the information icon", seen.informationIcon);
        report.Check(std::string(row.what) + ": no backdrop of its own, ends with status 0",
                     started && box != nullptr && noBackdrop && ended && code == 0,
                     Format("status %lu", code));
        if (row.running) {
            report.Check(std::string(row.what) + ": the running instance is left alone",
                         started && firstUntouched && first.program.Running());
            first.Close();
        }
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("help", "", GroupHelp);
}  // namespace

}  // namespace e2e
