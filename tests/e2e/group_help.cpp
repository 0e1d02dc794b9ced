// "/?": a box that lists the switches, and nothing else happens.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

bool ListsEverySwitch(const std::string& text) {
    for (const char* item : {"/r", "/rs", "/rh", "/close", "/terminals",
                             "/class=", "/exclude=", "/keep=", "/monitor=console",
                             "/opacity=", "/fade=", "/hotkey=", "/pin=", "/tray", "/private",
                             "/color=", "/set", "/?", "/help"})
        if (text.find(item) == std::string::npos) return false;
    return true;
}

// The screen's pixels per inch for the programs started after, as the user
// sets the text size (120: 125 %, 144: 150 %); 0 puts the default back.
void SetLogPixels(DWORD dpi) {
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    if (dpi == 0)
        RegDeleteValueA(key, "LogPixels");
    else
        RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                       sizeof dpi);
    RegCloseKey(key);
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
                        {"\"/help\" with an instance running", "/help", true},
                        {"\"-?\" with an instance running", "-?", true},
                        {"\"--help\" with nothing running", "--help", false}};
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
    // The box fits the screen, title and button too, with the text at 125 %
    // and at 150 % (768 pixels high; a screen wider than this one's only
    // makes the box less tall).
    for (const DWORD dpi : {DWORD{120}, DWORD{144}}) {
        SetLogPixels(dpi);
        Program help;
        help.Start(VelumbraPath(), "/?");
        HWND box = nullptr;
        WaitFor([&] { return (box = FindMessageBox(help.Pid())) != nullptr; }, kStartLimit);
        RECT place{};
        if (box != nullptr) GetWindowRect(box, &place);
        const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        report.Check(
            Format("at %lu dpi the help's box fits a screen %d pixels high", dpi, screenHeight),
            box != nullptr && place.top >= 0 && place.bottom <= screenHeight &&
                place.bottom - place.top > 300,
            Format("the box at %s", Describe(place).c_str()));
        if (box != nullptr) PostMessageA(box, WM_COMMAND, IDOK, 0);
        help.WaitExit(3000);
        help.Kill();
    }
    SetLogPixels(0);
    return report.Finish();
}

namespace {
const GroupRegistration registered("help", "", GroupHelp);
}  // namespace

}  // namespace e2e
