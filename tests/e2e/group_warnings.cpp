// Clear answers to bad input: the instance that starts names each problem of
// its command line in one box with the warning icon, while its backdrop
// already works; a good line gives no box, a second start says nothing, and
// "/r" closes it while the box is open.
#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int GroupWarnings(const GroupArguments&) {
    Report report("warnings");
    Desk desk;
    struct Row {
        const char* line;
        const char* says;
    };
    const Row rows[] = {
        {"/opacty=60", "/opacty=60 is not a switch; did you mean /opacity=?"},
        {"/x", "/x is not a switch; velumbra /? lists them."},
        {"/terminals -opacity=60", "-opacity=60 is not a switch"},
        {"/opacity 60", "60 is not a switch"},
        {"/opacity=60%", "/opacity=60% is not 1 to 99 or off: the backdrop is opaque."},
        {"/fade=5000", "/fade=5000 is not 1 to 2000, two joined by a comma, or off"},
        {"/monitor=bogus", "/monitor=bogus is not console, all, others, primary or off"},
        {"/class=Foo,,Bar", "/class=Foo,,Bar holds an empty name"},
        {"/color=#0000ff",
         "/color=#0000ff is no colour (BBGGRR in hexadecimal) or off: the backdrop "
         "is black."},
        {"/color=402010 /terminals", "put /color= last, or quote it."},
        {"/hotkey=ctrl+q+x", "/hotkey=ctrl+q+x is no key"},
        {"/opacity=50 /opacity=70", "/opacity= is given twice: 50 is used, 70 is not."},
        {"/pin=ctrl+q+x",
         "/pin=ctrl+q+x is no key (see KEYS in velumbra /?), none or off: it runs on "
         "without a pin key."},
        // The switch is right, its value not.
        {"/tray=on", "/tray=on is not the switch alone, or =off: it runs on without it."},
        // Wine cannot keep a window out of captures.
        {"/private",
         "/private: this system cannot keep the backdrop out of screen captures: "
         "it shows in them."},
    };
    for (const Row& row : rows) {
        desk.other.Activate();
        Velumbra velumbra;
        const bool started = velumbra.Start(row.line);
        const Box box(velumbra.program);
        report.Check(
            Format("\"%s\": one box titled \"Velumbra\" with the warning icon says so", row.line),
            started && box.window != nullptr && box.seen.title == "Velumbra" &&
                box.seen.warningIcon && box.seen.unbroken.find(row.says) != std::string::npos,
            "\"" + box.seen.text + "\"");
        velumbra.Close();
    }
    {
        // Several problems, one box.
        Velumbra velumbra;
        const bool started = velumbra.Start("/opacty=60 /fade=5000 /monitor=bogus");
        const Box box(velumbra.program);
        Pause(300);
        int boxes = 0;
        for (HWND found = nullptr; (found = FindWindowExA(nullptr, found, "#32770", nullptr));) {
            DWORD pid = 0;
            GetWindowThreadProcessId(found, &pid);
            if (pid == velumbra.program.Pid() && IsWindowVisible(found)) ++boxes;
        }
        const std::string& text = box.seen.unbroken;
        const std::size_t first = text.find("/opacty=60 is not");
        const std::size_t second = text.find("/fade=5000 is not");
        const std::size_t third = text.find("/monitor=bogus is not");
        report.Check("three problems: one box names each, in the order of the line",
                     started && boxes == 1 && first != std::string::npos &&
                         second != std::string::npos && third != std::string::npos &&
                         first < second && second < third,
                     Format("%d boxes", boxes));
        // Its lines as the program broke them, each within what a box shows
        // whole here, so that the box breaks none, and none inside a switch.
        bool fits = !box.seen.text.empty();
        std::size_t start = box.seen.text.find('\n');
        for (std::size_t end; start != std::string::npos; start = end) {
            end = box.seen.text.find('\n', start + 1);
            const std::string line = box.seen.text.substr(
                start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
            fits = fits && line.size() <= 48 && (line.empty() || line.back() != '=');
        }
        report.Check("each line of the box within 48 characters, none ending inside a switch",
                     started && fits, "\"" + box.seen.text + "\"");
        // The backdrop works while it is open, and "/r" closes it then.
        report.Check("while the box is open the backdrop follows the console",
                     started && FollowsWhileTheBoxIsOpen(desk, velumbra));
        Program remove;
        remove.Start(VelumbraPath(), "/r");
        const Box removed(remove);
        report.Check("while the box is open \"/r\" closes it, and says so",
                     velumbra.program.WaitExit(kCloseRequestLimit + 3000) &&
                         removed.seen.text == "Previous instance removed",
                     "\"" + removed.seen.text + "\"");
    }
    {
        // A good line: no box, and the backdrop as ever.
        Velumbra velumbra;
        const bool started =
            velumbra.Start("/terminals /class=\"Window Class\",Foo /opacity=60 /color=402010");
        const bool loaded = started && Loaded(velumbra);
        report.Check("a good line: no box", loaded && !BoxEverShown(velumbra.program, 1500));
        // A second start with a bad line: its box names each problem and
        // says that the running one took nothing of it; closed, it ends 0.
        Program second;
        DWORD code = 99;
        bool ended = false;
        std::string text;
        if (loaded && second.Start(VelumbraPath(), "/opacty=60 /fade=5000")) {
            {
                const Box box(second);
                text = box.seen.unbroken;
            }
            ended = second.WaitExit(5000, &code);
        }
        report.Check(
            "a second start with a bad line: one box names both problems, it runs "
            "already; closed, status 0",
            ended && code == 0 && text.find("runs already") != std::string::npos &&
                text.find("/opacty=60 is not a switch") != std::string::npos &&
                text.find("/fade=5000 is not 1 to 2000") != std::string::npos &&
                LayeredAlpha(velumbra.backdrop) == 153,
            "\"" + text + "\"");
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("warnings", "", GroupWarnings);
}  // namespace

}  // namespace e2e
