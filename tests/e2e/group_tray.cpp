// "/tray": an icon in the notification area while Velumbra runs. Wine with
// no tray of the desktop's own shows the icons in a window of its own
// ("__winex11_standalone_tray"), each a child window of its own; a click on
// one reaches the program as a click on the icon. A click pauses or
// resumes, and the console has the activation again; the menu pauses,
// resumes or closes; the icon is gone at every close.
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

namespace {

constexpr const char kTrayClass[] = "__winex11_standalone_tray";
constexpr const char kIconClass[] = "__winex11_tray_icon";

BOOL CALLBACK AddIcon(HWND window, LPARAM icons) {
    if (ClassNameOf(window) == kIconClass)
        reinterpret_cast<std::vector<HWND>*>(icons)->push_back(window);
    return TRUE;
}

// The icons the tray shows now, every program's.
std::vector<HWND> Icons() {
    std::vector<HWND> icons;
    HWND tray = FindWindowA(kTrayClass, nullptr);
    if (tray != nullptr && IsWindowVisible(tray))
        EnumChildWindows(tray, AddIcon, reinterpret_cast<LPARAM>(&icons));
    return icons;
}

// The icon that came since before.
HWND NewIcon(const std::vector<HWND>& before) {
    for (HWND icon : Icons()) {
        bool known = false;
        for (HWND old : before) known = known || old == icon;
        if (!known) return icon;
    }
    return nullptr;
}

// Windows keeps its notification area topmost, over the backdrop; Wine's
// own tray is an ordinary window that the backdrop may cover, so the click
// would land on the backdrop. Lift it as Windows has it first, and click
// once it is over the backdrop where the click goes (Wine moves another
// program's window when that program next handles its messages).
void Click(HWND icon, bool right = false) {
    SetWindowPos(GetAncestor(icon, GA_ROOT), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RECT area{};
    GetWindowRect(icon, &area);
    const POINT at{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    WaitFor([&] { return WindowFromPoint(at) == icon; }, 3000);
    ClickAt(at.x, at.y, right);
}

// The popup menu of the process, once it shows.
HWND MenuOf(DWORD pid) {
    HWND found = nullptr;
    WaitFor(
        [&] {
            for (HWND menu = nullptr; (menu = FindWindowExA(nullptr, menu, "#32768", nullptr));) {
                DWORD owner = 0;
                GetWindowThreadProcessId(menu, &owner);
                if (owner == pid && IsWindowVisible(menu)) return (found = menu) != nullptr;
            }
            return false;
        },
        3000);
    return found;
}

void Press(WORD key) {
    INPUT input[2]{};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = key;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof input[0]);
}

}  // namespace

int GroupTray(const GroupArguments&) {
    Report report("tray");
    Desk desk;
    {
        const std::vector<HWND> before = Icons();
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "") && Loaded(velumbra)) {
            Pause(500);
            report.Check("without the switch: no icon", NewIcon(before) == nullptr);
        }
        velumbra.Close();
    }
    {
        const std::vector<HWND> before = Icons();
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/tray") && Loaded(velumbra)) {
            HWND icon = nullptr;
            WaitFor([&] { return (icon = NewIcon(before)) != nullptr; }, 3000);
            report.Check("\"/tray\": an icon in the notification area", icon != nullptr,
                         Format("%u icons before", unsigned(before.size())));
            // The click makes Wine's tray the active window, and Velumbra
            // hands the activation back to the console. On a busy machine
            // Wine's tray, deactivated a moment after the console was made the
            // foreground window, then makes its own desktop window (#32769)
            // the active one, the console never activated: 8 of 30 runs with
            // fourteen cores busy, and never without Velumbra's hand-back
            // (then its tray stays in front, 30 of 30). Where that happened
            // the click is made again, resumed first.
            bool shown = false, paused = false, consoleBack = false;
            const int attempts = Arrange([&] {
                shown = ShownBehindConsole(desk, velumbra);
                if (icon != nullptr) Click(icon);
                paused = shown && velumbra.WaitVisible(false, 2000);
                consoleBack =
                    WaitFor([&] { return GetForegroundWindow() == desk.console.hwnd(); }, 2000);
                // Or Wine's tray itself, activated after the hand-back: once
                // in nine runs on 2 busy cores.
                const std::string front = ClassNameOf(GetForegroundWindow());
                if (consoleBack || !paused ||
                    (front != "#32769" && front != "__winex11_standalone_tray"))
                    return true;
                if (icon != nullptr) Click(icon);
                velumbra.WaitVisible(true, 2000);
                return false;
            });
            velumbra.Pass();
            const bool staysPaused = paused && !velumbra.WaitVisible(true, kTick + 300);
            report.Check("a click: paused, and stays hidden over a tick", staysPaused);
            report.Check("after the click the console has the activation again", consoleBack,
                         Format("in front: %s; %d attempts",
                                ClassNameOf(GetForegroundWindow()).c_str(), attempts));
            // Resumed, it shows behind the console once the console is in
            // front; where Wine's tray made its desktop the active window
            // instead (above), the console is brought to the front again.
            if (icon != nullptr) Click(icon);
            const bool resumed =
                WaitFor([&] { return BehindAndCovering(desk.console.hwnd(), velumbra.backdrop); },
                        2000) ||
                (ClassNameOf(GetForegroundWindow()) == "#32769" && ShownBehind(desk, velumbra));
            report.Check("a second click: resumed, behind the console", staysPaused && resumed,
                         "in front: " + ClassNameOf(GetForegroundWindow()));

            // Explorer made its taskbar anew: one icon still, not two.
            PostMessageA(velumbra.backdrop, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
            Pause(500);
            report.Check("\"TaskbarCreated\": the icon shown once still",
                         Icons().size() == before.size() + 1,
                         Format("%u icons", unsigned(Icons().size())));
            icon = NewIcon(before);

            // The menu: its last item closes it, and the icon goes with it.
            if (icon != nullptr) Click(icon, true);
            const HWND menu = MenuOf(velumbra.program.Pid());
            if (menu != nullptr) {
                Press(VK_UP);
                Press(VK_RETURN);
            }
            DWORD code = 99;
            const bool closed = menu != nullptr && velumbra.program.WaitExit(3000, &code);
            report.Check("the menu's last item closes it, with status 0", closed && code == 0,
                         menu == nullptr ? "no menu" : Format("status %lu", code));
            report.Check("at the close the icon is gone",
                         WaitFor([&] { return NewIcon(before) == nullptr; }, 2000));
            if (closed) velumbra.backdrop = nullptr;
        }
        velumbra.Close();
    }
    {
        // Switched off while it runs: the icon goes, and it runs on.
        const std::vector<HWND> before = Icons();
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/tray") && Loaded(velumbra)) {
            const bool shown = WaitFor([&] { return NewIcon(before) != nullptr; }, 3000);
            const DWORD off = LaterStart("/set /tray=off");
            report.Check("\"/set /tray=off\": status 0, the icon gone, Velumbra running on",
                         shown && off == 0 &&
                             WaitFor([&] { return NewIcon(before) == nullptr; }, 2000) &&
                             velumbra.program.Running() && TracksCorrectly(desk, velumbra),
                         Format("status %lu", off));
        }
        velumbra.Close();
    }
    {
        // Closed by "/rs": no icon left behind.
        const std::vector<HWND> before = Icons();
        Velumbra velumbra;
        if (StartedOrReported(report, velumbra, "/tray") && Loaded(velumbra)) {
            const bool shown = WaitFor([&] { return NewIcon(before) != nullptr; }, 3000);
            Program remove;
            DWORD code = 99;
            const bool removed = remove.Start(VelumbraPath(), "/rs") &&
                                 remove.WaitExit(kCloseRequestLimit + 3000, &code) && code == 0 &&
                                 velumbra.program.WaitExit(3000);
            report.Check(
                "closed by \"/rs\": the icon is gone",
                shown && removed && WaitFor([&] { return NewIcon(before) == nullptr; }, 2000));
            if (removed) velumbra.backdrop = nullptr;
        }
        velumbra.Close();
    }
    return report.Finish();
}

namespace {
const GroupRegistration registered("tray", "", GroupTray);
}  // namespace

}  // namespace e2e
