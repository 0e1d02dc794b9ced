// End-to-end tests: the real velumbra.exe, started as its own process, on a
// real window manager. The harness plays the user and the shell, and looks
// only from outside: windows by caption, visibility, placement, z-order, the
// foreground window, pixels on screen and process exits.
//
//   velumbra_e2e.exe GROUP          runs one group of behaviours, prints a table
//   velumbra_e2e.exe --window CLASS a helper: one window of that class in front
//   velumbra_e2e.exe --decoy CLASS  a helper: a window captioned like the backdrop
//   velumbra_e2e.exe --console      a helper: a console stand-in for the demonstration
//   velumbra_e2e.exe --flicker      a helper: a backdrop-like window that keeps vanishing
#include "support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using namespace e2e;

namespace {

constexpr DWORD kStartLimit = 5000;
constexpr DWORD kTick = 1000;
// Velumbra's bounded wait for a running instance that does not answer.
constexpr DWORD kCloseRequestLimit = 5000;

// Points the stand-ins leave uncovered, where the backdrop shows.
constexpr int kProbeX = 5;
constexpr int kProbeY = 5;

struct Desk {
    StandIn console{"ConsoleWindowClass", "Console A", 300, 200, 400, 300};
    StandIn other{"HarnessOther", "Other window", 700, 500, 250, 180};
};

// A running velumbra.exe with its backdrop.
struct Velumbra {
    Program program;
    HWND backdrop = nullptr;

    bool Start(const std::string& arguments = "") {
        if (!program.Start(VelumbraPath(), arguments)) return false;
        backdrop = WaitBackdrop(program.Pid(), kStartLimit);
        return backdrop != nullptr;
    }
    bool Visible() const { return IsWindowVisible(backdrop) != 0; }
    // Asks for a tracking pass at once, as any WM_KEYDOWN does.
    void Pass(WPARAM key = 0) const { PostMessageA(backdrop, WM_KEYDOWN, key, 0); }
    bool WaitVisible(bool visible, DWORD limitMs) const {
        return WaitFor([&] { return Visible() == visible; }, limitMs);
    }
    bool Close(DWORD* exitCode = nullptr) {
        PostMessageA(backdrop, WM_CLOSE, 0, 0);
        return program.WaitExit(3000, exitCode);
    }
};

// Starts it; a start that fails is a row of its own.
bool StartedOrReported(Report& report, Velumbra& velumbra) {
    if (velumbra.Start()) return true;
    report.Check("velumbra starts", false);
    return false;
}

bool BehindAndCovering(HWND console, HWND backdrop) {
    return IsWindowVisible(backdrop) && GetWindow(console, GW_HWNDNEXT) == backdrop &&
           CoversScreen(backdrop);
}

// Lets a tick of the timer show the backdrop behind the console, and returns
// when it came: the next tick is due about a second later, so anything that
// happens well before then was not the timer's doing.
DWORD SyncToTick(Desk& desk, Velumbra& velumbra) {
    desk.other.Activate();
    velumbra.Pass();
    velumbra.WaitVisible(false, 2000);
    desk.console.Activate();
    if (!velumbra.WaitVisible(true, 2 * kTick)) return 0;
    return GetTickCount();
}

void MoveMouse(int x, int y) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

void PressKey(WORD key) {
    INPUT input[2]{};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = key;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof input[0]);
}

bool MakeForeground(HWND window) {
    SetForegroundWindow(window);
    return WaitFor([&] { return GetForegroundWindow() == window; }, 3000);
}

// 1. Load ---------------------------------------------------------------
int GroupLoad() {
    Report report("load");
    Desk desk;
    desk.console.Activate();
    Velumbra velumbra;
    const bool started = velumbra.Start();
    const bool hidden = started && !velumbra.Visible();
    report.Check("window \"VelumbraBlackWindow\" exists after the start", started);
    report.Check("hidden after the load, with a console in front", hidden);
    const std::string className = ClassNameOf(velumbra.backdrop);
    report.Check("class name holds no \"Main\"",
                 started && className.find("Main") == std::string::npos, className);
    LONG style = GetWindowLongA(velumbra.backdrop, GWL_STYLE);
    LONG exStyle = GetWindowLongA(velumbra.backdrop, GWL_EXSTYLE);
    report.Check("no border or caption bar",
                 (style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER)) == 0 && (style & WS_POPUP));
    report.Check("no taskbar button or switcher entry (tool window, no owner)",
                 (exStyle & WS_EX_TOOLWINDOW) && (exStyle & WS_EX_APPWINDOW) == 0);
    report.Check("input enabled", IsWindowEnabled(velumbra.backdrop) != 0);
    report.Check("comes up at the first tracking pass",
                 velumbra.WaitVisible(true, 2 * kTick) &&
                     BehindAndCovering(desk.console.hwnd(), velumbra.backdrop));
    velumbra.Close();
    return report.Finish();
}

// 2. Tracking -----------------------------------------------------------
int GroupTracking() {
    Report report("tracking");
    Desk desk;
    StandIn second("ConsoleWindowClass", "Console B", 150, 120, 300, 200);
    StandIn dosBox("tty", "DOS box", 250, 150, 300, 200);
    desk.other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();

    auto show = [&](StandIn& console) {
        console.Activate();
        velumbra.Pass();
        return velumbra.WaitVisible(true, 2000);
    };

    desk.console.Activate();
    velumbra.Pass();
    const bool shown = velumbra.WaitVisible(true, 2000);
    report.Check("console in front: shown directly behind it, covering the screen",
                 shown && BehindAndCovering(desk.console.hwnd(), velumbra.backdrop));
    report.Check("console keeps the activation", GetForegroundWindow() == desk.console.hwnd());

    // A visible backdrop is left where it is when another console comes up.
    RECT before;
    GetWindowRect(velumbra.backdrop, &before);
    second.Activate();
    velumbra.Pass();
    Pause(300);
    RECT after;
    GetWindowRect(velumbra.backdrop, &after);
    report.Check("another console in front: backdrop not moved again",
                 velumbra.Visible() && EqualRect(&before, &after) &&
                     GetWindow(second.hwnd(), GW_HWNDNEXT) != velumbra.backdrop);

    struct HideRow {
        const char* what;
        std::function<bool()> arrange;
    };
    const HideRow hides[] = {
        {"another window in front", [&] { return desk.other.Activate(); }},
        {"the backdrop itself in front", [&] { return MakeForeground(velumbra.backdrop); }},
    };
    for (const HideRow& row : hides) {
        const bool wasShown = show(desk.console);
        const bool arranged = row.arrange();
        velumbra.Pass();
        report.Check(std::string(row.what) + ": hidden",
                     wasShown && arranged && velumbra.WaitVisible(false, 2000),
                     arranged ? "" : "could not arrange");
        if (IsIconic(desk.console.hwnd())) ShowWindow(desk.console.hwnd(), SW_RESTORE);
    }

    // Wine is unsteady about these two: it keeps "no foreground window" only
    // for a moment before handing the activation on (to the desktop, or back),
    // and sometimes passes the activation on when a window is minimised. So
    // each is arranged up to 8 times; the row says how many it took.
    auto hiddenAfter = [&](const char* what, const std::function<bool()>& arrange) {
        int attempts = 0;
        bool hidden = false;
        while (!hidden && attempts < 8) {
            ++attempts;
            if (IsIconic(desk.console.hwnd())) ShowWindow(desk.console.hwnd(), SW_RESTORE);
            if (!show(desk.console) || !arrange()) continue;
            velumbra.Pass();
            hidden = velumbra.WaitVisible(false, 1000);
        }
        report.Check(std::string(what) + ": hidden", hidden, Format("%d attempts", attempts));
    };
    hiddenAfter("no foreground window", [] {
        SetActiveWindow(nullptr);
        return WaitFor([] { return GetForegroundWindow() == nullptr; }, 1000);
    });
    hiddenAfter("the console minimised (and still in front)", [&] {
        ShowWindow(desk.console.hwnd(), SW_MINIMIZE);
        return WaitFor(
            [&] {
                return IsIconic(desk.console.hwnd()) &&
                       GetForegroundWindow() == desk.console.hwnd();
            },
            1000);
    });
    ShowWindow(desk.console.hwnd(), SW_RESTORE);

    desk.other.Activate();
    velumbra.Pass();
    velumbra.WaitVisible(false, 2000);
    report.Check("\"tty\" in front: shown behind it",
                 show(dosBox) && BehindAndCovering(dosBox.hwnd(), velumbra.backdrop));
    desk.other.Activate();
    velumbra.Pass();
    report.Check("hidden again behind another window", velumbra.WaitVisible(false, 2000));
    velumbra.Close();
    return report.Finish();
}

// Near-miss classes live in a helper process of their own, with no window of
// the real console classes anywhere: class names are atoms, and atoms ignore
// letter case.
int GroupNearMiss() {
    Report report("near-miss classes");
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();
    const char* classes[] = {"consolewindowclass",
                             "CONSOLEWINDOWCLASS",
                             "ConsoleWindowClassX",
                             "ConsoleWindowClas",
                             "TTY",
                             "Tty",
                             "ttyx",
                             "WineConsoleClass"};
    for (const char* className : classes) {
        Program helper;
        helper.Start(HarnessPath(), std::string("--window ") + className);
        HWND window = nullptr;
        WaitFor(
            [&] {
                window = FindWindowA(nullptr, "Near miss");
                return window != nullptr && GetForegroundWindow() == window;
            },
            5000);
        const std::string seen = ClassNameOf(window);
        velumbra.Pass();
        Pause(300);
        const bool stayedHidden = !velumbra.Visible();
        // Also the timer's pass.
        Pause(kTick + 200);
        report.Check(std::string("\"") + className + "\" in front: never shown",
                     window != nullptr && seen == className && stayedHidden && !velumbra.Visible(),
                     "class read back: " + seen);
        PostMessageA(window, WM_CLOSE, 0, 0);
        helper.WaitExit(3000);
    }
    velumbra.Close();
    return report.Finish();
}

// 3. Timer and key-down -------------------------------------------------
int GroupTimer() {
    Report report("timer and key-down");
    Desk desk;
    desk.other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();
    for (int round = 0; round < 2; ++round) {
        desk.console.Activate();
        const bool shown = velumbra.WaitVisible(true, kTick + 500);
        desk.other.Activate();
        const bool hidden = velumbra.WaitVisible(false, kTick + 500);
        report.Check(Format("no notification, round %d: shown within a tick, hidden within a tick",
                            round + 1),
                     shown && hidden);
    }

    for (WPARAM key : {WPARAM{0}, WPARAM{0x41}, WPARAM{0xFF}}) {
        const DWORD tick = SyncToTick(desk, velumbra);
        desk.other.Activate();
        velumbra.Pass(key);
        const bool hidden = velumbra.WaitVisible(false, 600);
        report.Check(Format("posted WM_KEYDOWN (key 0x%02x): pass at once", unsigned(key)),
                     tick != 0 && hidden && GetTickCount() - tick < kTick - 100,
                     Format("%lu ms after the tick", GetTickCount() - tick));
    }

    const DWORD tick = SyncToTick(desk, velumbra);
    const bool active = MakeForeground(velumbra.backdrop);
    PressKey('A');
    const bool hidden = velumbra.WaitVisible(false, 600);
    report.Check("key pressed while the backdrop is active: pass at once",
                 tick != 0 && active && hidden && GetTickCount() - tick < kTick - 100,
                 Format("%lu ms after the tick", GetTickCount() - tick));
    velumbra.Close();
    return report.Finish();
}

// 4. Shell hook ---------------------------------------------------------
void RunHookSet(Report& report, const char* family) {
    Desk desk;
    desk.other.Activate();
    Velumbra velumbra;
    if (!velumbra.Start()) {
        report.Check(std::string(family) + "velumbra starts", false);
        return;
    }
    const std::string prefix = family;

    // Each notification must act well inside the tick that follows the sync.
    for (WPARAM code : {WPARAM{1}, WPARAM{4}, WPARAM{0x8004}}) {
        DWORD worstHide = 0;
        DWORD worstShow = 0;
        bool ok = true;
        for (int trial = 0; trial < 3 && ok; ++trial) {
            const DWORD tick = SyncToTick(desk, velumbra);
            desk.other.Activate();
            const DWORD hideAsked = GetTickCount();
            Notify(velumbra.backdrop, code, desk.other.hwnd());
            ok = tick != 0 && velumbra.WaitVisible(false, 400);
            worstHide = std::max(worstHide, GetTickCount() - hideAsked);
            desk.console.Activate();
            const DWORD showAsked = GetTickCount();
            Notify(velumbra.backdrop, code, desk.console.hwnd());
            ok = ok && velumbra.WaitVisible(true, 400) && GetTickCount() - tick < kTick - 50 &&
                 BehindAndCovering(desk.console.hwnd(), velumbra.backdrop);
            worstShow = std::max(worstShow, GetTickCount() - showAsked);
        }
        report.Check(prefix + Format("code 0x%lx: hide and show well inside the tick",
                                     static_cast<unsigned long>(code)),
                     ok, Format("slowest hide %lu ms, show %lu ms", worstHide, worstShow));
    }

    {
        const DWORD tick = SyncToTick(desk, velumbra);
        desk.other.Activate();
        Notify(velumbra.backdrop, 4, nullptr);
        report.Check(prefix + "code 4 about no window (lParam 0): pass at once",
                     tick != 0 && velumbra.WaitVisible(false, 400));
    }

    struct QuietRow {
        const char* what;
        WPARAM code;
        bool aboutBackdrop;
    };
    const QuietRow quiet[] = {{"code 2 (destroyed)", 2, false},
                              {"code 6 (redraw)", 6, false},
                              {"code 4 about the backdrop itself", 4, true},
                              {"code 1 about the backdrop itself", 1, true}};
    for (const QuietRow& row : quiet) {
        const DWORD tick = SyncToTick(desk, velumbra);
        desk.other.Activate();
        Notify(velumbra.backdrop, row.code,
               row.aboutBackdrop ? velumbra.backdrop : desk.other.hwnd());
        // Watch until shortly before the next tick would act.
        const DWORD watch = tick + kTick - 250 - GetTickCount();
        const bool changed =
            WaitFor([&] { return !velumbra.Visible(); }, watch < kTick ? watch : 0);
        report.Check(prefix + row.what + ": nothing at once", tick != 0 && !changed);
    }

    {
        const DWORD tick = SyncToTick(desk, velumbra);
        MoveMouse(kProbeX + 10, kProbeY + 10);
        MoveMouse(kProbeX + 20, kProbeY + 20);
        const bool changed = WaitFor([&] { return !velumbra.Visible(); }, 500);
        report.Check(prefix + "mouse over the backdrop while the console is active: nothing",
                     tick != 0 && !changed);
    }
    {
        const DWORD tick = SyncToTick(desk, velumbra);
        const bool active = MakeForeground(velumbra.backdrop);
        MoveMouse(kProbeX + 30, kProbeY + 30);
        MoveMouse(kProbeX + 40, kProbeY + 40);
        const bool hidden = velumbra.WaitVisible(false, 400);
        report.Check(prefix + "mouse over the active, visible backdrop: hidden at once",
                     tick != 0 && active && hidden && GetTickCount() - tick < kTick - 50,
                     Format("%lu ms after the tick", GetTickCount() - tick));
    }
    DWORD code = 99;
    report.Check(prefix + "WM_CLOSE ends it with status 0", velumbra.Close(&code) && code == 0);
}

int GroupHook() {
    Report report("shell hook");
    RunHookSet(report, "");
    return report.Finish();
}

// 5. Colour -------------------------------------------------------------
int GroupColour() {
    Report report("colour");
    Desk desk;
    desk.console.Activate();
    struct Row {
        const char* option;
        COLORREF expected;
    };
    const COLORREF black = RGB(0, 0, 0);
    const Row rows[] = {
        {"", black},
        {"/color=ff", RGB(255, 0, 0)},
        {"/color=ff00", RGB(0, 255, 0)},
        {"/COLOR=FF0000", RGB(0, 0, 255)},
        {"/Color=Ff0000", RGB(0, 0, 255)},
        {"/color=ffffff", RGB(255, 255, 255)},
        {"/color=255", RGB(0x55, 0x02, 0)},
        {"/color=", black},
        {"/color=12g4", black},
        {"/color=ff0000 /x", black},
        {"/color=ff0000/x", black},
        {"/color=123456789", black},
        {"/color=ff /color=ff00", black},
        {"x/color=ff", RGB(255, 0, 0)},
        {"/color=0000ff00", RGB(0, 255, 0)},
        {"/color=12345678", black},
        {"/color=8000000d", GetSysColor(COLOR_HIGHLIGHT)},
    };
    for (const Row& row : rows) {
        Velumbra velumbra;
        bool shown = velumbra.Start(row.option);
        if (shown) {
            velumbra.Pass();
            shown = velumbra.WaitVisible(true, 2000);
        }
        COLORREF seen = CLR_INVALID;
        const bool match =
            shown &&
            WaitFor([&] { return (seen = ScreenPixel(kProbeX, kProbeY)) == row.expected; }, 2000);
        report.Check(Format("\"%s\" gives %06lx", row.option, row.expected), match,
                     Format("on screen %06lx", seen));
        velumbra.Close();
    }
    return report.Finish();
}

// 6. One instance -------------------------------------------------------
bool BoxEverShown(Program& program, DWORD limitMs) {
    bool seen = false;
    WaitFor(
        [&] {
            if (FindMessageBox(program.Pid()) != nullptr) seen = true;
            return seen || !program.Running();
        },
        limitMs);
    return seen;
}

int GroupInstance() {
    Report report("one instance");
    StandIn other("HarnessOther", "Other window", 700, 500, 250, 180);
    other.Activate();

    {
        Velumbra first;
        first.Start();
        Program second;
        second.Start(VelumbraPath(), "/color=ff");
        DWORD code = 99;
        const bool ended = second.WaitExit(3000, &code);
        report.Check("second start without \"/r\" ends at once, first unchanged",
                     ended && code == 0 && first.program.Running() &&
                         FindBackdrop(first.program.Pid()) == first.backdrop &&
                         FindBackdrop(second.Pid()) == nullptr);
        first.Close();
    }

    for (const char* line : {"/r", "/R", "/remove"}) {
        Velumbra first;
        first.Start();
        Program second;
        second.Start(VelumbraPath(), line);
        const bool firstEnded = first.program.WaitExit(5000);
        HWND box = nullptr;
        WaitFor([&] { return (box = FindMessageBox(second.Pid())) != nullptr; }, 5000);
        const MessageBoxSeen seen = box ? ReadMessageBox(box) : MessageBoxSeen{};
        const bool waits = second.Running();
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        DWORD code = 99;
        const bool secondEnded = second.WaitExit(3000, &code);
        report.Check(Format("\"%s\": first closes, then the report, then the end", line),
                     firstEnded && box != nullptr && seen.title == "Velumbra" &&
                         seen.text == "Previous instance removed" && waits && secondEnded &&
                         code == 0,
                     Format("title \"%s\", text \"%s\"", seen.title.c_str(), seen.text.c_str()));
        report.Check(Format("\"%s\": the report has the information icon", line),
                     seen.informationIcon);
    }

    for (const char* line : {"/rs", "/rh", "/Rs", "/rsilent", "/r /rh"}) {
        Velumbra first;
        first.Start();
        Program second;
        second.Start(VelumbraPath(), line);
        const bool firstEnded = first.program.WaitExit(5000);
        const bool box = BoxEverShown(second, 5000);
        DWORD code = 99;
        const bool secondEnded = second.WaitExit(3000, &code);
        report.Check(Format("\"%s\": first closes, no report", line),
                     firstEnded && !box && secondEnded && code == 0);
    }

    {
        Velumbra alone;
        const bool started = alone.Start("/r");
        Pause(500);
        report.Check(
            "\"/r\" with nothing running starts as usual",
            started && alone.program.Running() && FindMessageBox(alone.program.Pid()) == nullptr);
        alone.Close();
    }

    struct DecoyRow {
        const char* className;
        bool ignored;
    };
    for (const DecoyRow& row :
         {DecoyRow{"DecoyMainClass", true}, DecoyRow{"decoy_main_class", false}}) {
        Program decoy;
        decoy.Start(HarnessPath(), std::string("--decoy ") + row.className);
        WaitFor([] { return FindBackdrop() != nullptr; }, 5000);
        Program next;
        next.Start(VelumbraPath(), "");
        const bool ended = next.WaitExit(2000);
        const bool ownWindow = !ended && FindBackdrop(next.Pid()) != nullptr;
        report.Check(Format("decoy captioned like the backdrop, class \"%s\": %s", row.className,
                            row.ignored ? "ignored, starts as usual" : "counts, ends at once"),
                     row.ignored ? ownWindow : ended);
        if (HWND own = FindBackdrop(next.Pid())) PostMessageA(own, WM_CLOSE, 0, 0);
        next.WaitExit(3000);
        decoy.Kill();
    }

    {
        // A running instance whose thread stops pumping messages.
        Velumbra hung;
        hung.Start();
        SuspendThread(hung.program.MainThread());
        Program next;
        const DWORD started = GetTickCount();
        next.Start(VelumbraPath(), "/r");
        const bool box = BoxEverShown(next, kCloseRequestLimit + 3000);
        DWORD code = 99;
        const bool ended = next.WaitExit(kCloseRequestLimit + 3000, &code);
        const DWORD took = GetTickCount() - started;
        report.Check("hung instance: \"/r\" ends within the bounded wait, no report",
                     ended && !box && took < kCloseRequestLimit + 3000 && code != 0,
                     Format("ended after %lu ms with status %lu", took, code));
        ResumeThread(hung.program.MainThread());
        report.Check("the hung instance still runs afterwards", hung.program.Running());
        hung.Close();
    }
    return report.Finish();
}

// 7. Close --------------------------------------------------------------
int GroupClose() {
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
        velumbra.Start();
        velumbra.Pass();
        const bool ready = velumbra.WaitVisible(row.shown, 2000);
        if (row.send) {
            DWORD_PTR result = 0;
            SendMessageTimeoutA(velumbra.backdrop, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 3000, &result);
        } else {
            PostMessageA(velumbra.backdrop, WM_CLOSE, 0, 0);
        }
        DWORD code = 99;
        const bool ended = velumbra.program.WaitExit(3000, &code);
        report.Check(std::string(row.what) + ": ends promptly with status 0",
                     ready && ended && code == 0, Format("status %lu", code));
    }
    return report.Finish();
}

// 8. Both system families -----------------------------------------------
// Wine's registration functions are stubs that say when they are called, on
// standard error; the test runner sends that to VELUMBRA_WINE_STDERR.
std::string ReadWineLog() {
    char unixPath[MAX_PATH];
    if (GetEnvironmentVariableA("VELUMBRA_WINE_STDERR", unixPath, MAX_PATH) == 0) return "";
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return ReadWhole(path);
}

int GroupFamilies() {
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
            velumbra.Start();
            desk.console.Activate();
            velumbra.Pass();
            report.Check(prefix + "tracking shows behind the console",
                         velumbra.WaitVisible(true, 2000) &&
                             BehindAndCovering(desk.console.hwnd(), velumbra.backdrop));
            Pause(200);
            const std::string whole = ReadWineLog();
            const std::string log = whole.size() > logBefore ? whole.substr(logBefore) : "";
            // Wine starts each line with the calling thread's id.
            const std::string pid = Format("%04lx:", velumbra.program.MainThreadId());
            const bool byWindow =
                log.find(pid + "fixme:win:RegisterShellHookWindow") != std::string::npos;
            const bool byOrdinal =
                log.find(pid + "fixme:shell:RegisterShellHook") != std::string::npos;
            report.Check(
                prefix + (row.shellHookWindow ? "registered with RegisterShellHookWindow only"
                                              : "registered by SHELL32 ordinal 181 only"),
                row.shellHookWindow ? (byWindow && !byOrdinal) : (byOrdinal && !byWindow),
                Format("log %u bytes; RegisterShellHookWindow %s, ordinal 181 %s",
                       unsigned(whole.size()), byWindow ? "called" : "not called",
                       byOrdinal ? "called" : "not called"));
            velumbra.Close();
        }
        RunHookSet(report, prefix.c_str());
    }
    SetWindowsVersion(nullptr);
    SetWineDebug("-all");
    return report.Finish();
}

// 10. Robustness ---------------------------------------------------------
// A small generator of its own, so every run floods with the same values.
struct Random {
    unsigned state = 12345;
    unsigned Next() {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    }
};

// Posts, waiting for room when the queue is full; returns the posts that
// never found room.
int PostPatiently(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (PostMessageA(window, message, wParam, lParam)) return 0;
        Sleep(5);
    }
    return 1;
}

// True once the process has been all but idle for a while: under 2 ms of
// CPU in each of three 100 ms spells (working off a backlog takes nearly all
// of each spell; Wine's own threads take a little even when idle).
bool WaitQuiet(const std::string& proc, DWORD limitMs) {
    double last = CpuMs(proc);
    int quietSpells = 0;
    return WaitFor(
        [&] {
            Pause(100);
            const double now = CpuMs(proc);
            quietSpells = now - last < 2.0 ? quietSpells + 1 : 0;
            last = now;
            return quietSpells >= 3;
        },
        limitMs);
}

bool Responsive(HWND window) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

bool TracksCorrectly(Desk& desk, Velumbra& velumbra) {
    desk.console.Activate();
    velumbra.Pass();
    const bool shown = velumbra.WaitVisible(true, 3000) &&
                       BehindAndCovering(desk.console.hwnd(), velumbra.backdrop);
    desk.other.Activate();
    velumbra.Pass();
    return shown && velumbra.WaitVisible(false, 3000);
}

int GroupFlood() {
    Report report("message floods");
    Desk desk;
    desk.other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();
    const UINT shell = ShellHookMessage();
    const std::string proc = UnixProcFor(VelumbraPath().c_str());
    Random random;
    const HWND handles[] = {nullptr, desk.console.hwnd(), desk.other.hwnd(), velumbra.backdrop};
    struct Flood {
        const char* what;
        UINT message;
    };
    for (const Flood& flood :
         {Flood{"\"SHELLHOOK\" with every code and random handles", shell},
          Flood{"WM_KEYDOWN", WM_KEYDOWN}, Flood{"WM_MOUSEMOVE", WM_MOUSEMOVE}}) {
        int dropped = 0;
        for (int i = 0; i < 10000; ++i) {
            // Shown and hidden in turn while the flood goes on.
            if (i % 1000 == 0) ((i / 1000) % 2 ? desk.other : desk.console).Activate();
            const unsigned r = random.Next();
            WPARAM wParam = r & 0xFFFF;
            LPARAM lParam = static_cast<LPARAM>(random.Next());
            if (flood.message == shell && (r & 0x30000) != 0)
                lParam = reinterpret_cast<LPARAM>(handles[(r >> 18) & 3]);
            if (flood.message == shell && (r & 0x300000) == 0) wParam = (r >> 22) & 1 ? 4 : 0x8004;
            dropped += PostPatiently(velumbra.backdrop, flood.message, wParam, lParam);
            if (i % 200 == 0) Pause(1);
        }
        // Posting outruns the handling: wait until the backlog is worked off,
        // seen as the process's CPU time standing still.
        const DWORD flooded = GetTickCount();
        const bool drained = !proc.empty() && WaitQuiet(proc, 30000);
        report.Check(Format("10000 x %s: backlog handled, still responsive", flood.what),
                     drained && velumbra.program.Running() && Responsive(velumbra.backdrop),
                     Format("%d posts found no room; backlog handled in %lu ms (%s)", dropped,
                            GetTickCount() - flooded,
                            proc.empty() ? "process not found in /proc" : proc.c_str()));
        report.Check(Format("10000 x %s: still tracks correctly", flood.what),
                     TracksCorrectly(desk, velumbra));
    }
    DWORD code = 99;
    const bool ended = velumbra.Close(&code);
    report.Check("ends with status 0 afterwards", ended && code == 0, Format("status %lu", code));
    return report.Finish();
}

int GroupPeers() {
    Report report("peers");
    Desk desk;
    desk.other.Activate();

    // A window captioned like the backdrop that comes and goes all the time:
    // some starts find it and it is gone before their close request.
    {
        Program flicker;
        flicker.Start(HarnessPath(), "--flicker");
        WaitFor([] { return FindBackdrop() != nullptr; }, 5000);
        int hung = 0;
        int reports = 0;
        for (int i = 0; i < 10; ++i) {
            Program start;
            start.Start(VelumbraPath(), i % 2 ? "/rs" : "/r");
            bool ended = false;
            WaitFor(
                [&] {
                    if (HWND box = FindMessageBox(start.Pid())) {
                        ++reports;
                        PostMessageA(box, WM_COMMAND, IDOK, 0);
                        Pause(100);
                    }
                    if (HWND own = FindBackdrop(start.Pid())) PostMessageA(own, WM_CLOSE, 0, 0);
                    return (ended = !start.Running());
                },
                kCloseRequestLimit + 3000);
            if (!ended) ++hung;
        }
        report.Check("starts against a vanishing peer: none hangs past the bounded wait", hung == 0,
                     Format("%d reports shown for plain \"/r\"", reports));
        flicker.Kill();
    }

    // Ten starts at the same moment, nothing running.
    {
        std::vector<std::unique_ptr<Program>> starts;
        for (int i = 0; i < 10; ++i) {
            starts.emplace_back(new Program);
            starts.back()->Start(VelumbraPath(), "");
        }
        Pause(3000);
        int running = 0;
        int visible = 0;
        bool settled = true;
        for (auto& start : starts) {
            if (!start->Running()) continue;
            HWND own = FindBackdrop(start->Pid());
            if (own == nullptr) settled = false;
            ++running;
            if (IsWindowVisible(own)) ++visible;
        }
        report.Check("ten starts at once: each ended or runs with its backdrop",
                     settled && running >= 1, Format("%d running", running));
        report.Check("no backdrop visible with no console in front", visible == 0);
        DWORD worst = 0;
        bool allEnded = true;
        for (auto& start : starts) {
            if (HWND own = FindBackdrop(start->Pid())) PostMessageA(own, WM_CLOSE, 0, 0);
            DWORD code = 0;
            allEnded = start->WaitExit(3000, &code) && allEnded;
            worst = std::max(worst, code);
        }
        report.Check("all of them end with status 0", allEnded && worst == 0);
    }

    // Ten removals at the same moment against one running instance. A start
    // that looks after the instance is gone finds nothing and runs as usual.
    {
        Velumbra first;
        first.Start();
        std::vector<std::unique_ptr<Program>> starts;
        for (int i = 0; i < 10; ++i) {
            starts.emplace_back(new Program);
            starts.back()->Start(VelumbraPath(), "/rs");
        }
        const bool firstEnded = first.program.WaitExit(kCloseRequestLimit + 3000);
        bool settled = true;
        int running = 0;
        for (auto& start : starts) {
            const bool ended = start->WaitExit(kCloseRequestLimit + 1000);
            if (!ended) {
                ++running;
                if (WaitBackdrop(start->Pid(), 2000) == nullptr) settled = false;
            }
        }
        report.Check("ten \"/rs\" at once: the instance closes; each start ends or runs as usual",
                     firstEnded && settled, Format("%d ran as usual", running));
        for (auto& start : starts) {
            if (HWND own = FindBackdrop(start->Pid())) PostMessageA(own, WM_CLOSE, 0, 0);
            start->WaitExit(3000);
        }
        Pause(300);
        report.Check("no backdrop left behind once they are closed", FindBackdrop() == nullptr);
    }
    return report.Finish();
}

int GroupLongRun() {
    Report report("long run");
    Desk desk;
    desk.other.Activate();
    Velumbra velumbra;
    if (!StartedOrReported(report, velumbra)) return report.Finish();
    HANDLE process =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, velumbra.program.Pid());
    Memory early;
    int missed = 0;
    constexpr int kCycles = 10000;
    for (int i = 1; i <= kCycles; ++i) {
        desk.console.Activate();
        Notify(velumbra.backdrop, 4, desk.console.hwnd());
        if (!velumbra.WaitVisible(true, 2000)) ++missed;
        desk.other.Activate();
        Notify(velumbra.backdrop, 4, desk.other.hwnd());
        if (!velumbra.WaitVisible(false, 2000)) ++missed;
        if (i == 1000) early = MemoryOf(process);
    }
    const Memory late = MemoryOf(process);
    report.Check(Format("%d show/hide cycles by notification, none missed", kCycles), missed == 0,
                 Format("%d missed", missed));
    // A page or two of noise is not growth; a leak per cycle would be 9000 of them.
    report.Check("resident memory: no growth from cycle 1000 to 10000",
                 late.workingKb <= early.workingKb + 64,
                 Format("%.0f KiB, then %.0f KiB", early.workingKb, late.workingKb));
    report.Check("GDI and user objects, handles: no growth",
                 late.gdi <= early.gdi && late.user <= early.user && late.handles <= early.handles,
                 Format("GDI %lu/%lu, user %lu/%lu, handles %lu/%lu (Wine may answer 0)", early.gdi,
                        late.gdi, early.user, late.user, early.handles, late.handles));
    report.Check("still correct at the end", TracksCorrectly(desk, velumbra));
    CloseHandle(process);
    DWORD code = 99;
    report.Check("ends with status 0", velumbra.Close(&code) && code == 0);
    return report.Finish();
}

int GroupCloseAnyMoment() {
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
        velumbra.Start();
        row.act(velumbra);
        DWORD code = 99;
        const bool ended = velumbra.program.WaitExit(3000, &code);
        report.Check(std::string(row.what) + ": ends with status 0", ended && code == 0,
                     Format("status %lu", code));
        report.Check(std::string(row.what) + ": no backdrop left", FindBackdrop() == nullptr);
    }
    return report.Finish();
}

// 9. The release's resources ----------------------------------------------
std::string VersionString(const std::vector<char>& data, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (!VerQueryValueA(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) ||
        value == nullptr)
        return "";
    return std::string(value);
}

int GroupRelease(const std::string& version) {
    Report report("release resources");
    const std::string exe = VelumbraPath();
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeA(exe.c_str(), &ignored));
    const bool read =
        !data.empty() &&
        GetFileVersionInfoA(exe.c_str(), 0, static_cast<DWORD>(data.size()), data.data());
    report.Check("version resource readable", read);
    struct Row {
        const char* name;
        std::string expected;
    };
    const Row rows[] = {{"ProductName", "Velumbra"},
                        {"FileVersion", version},
                        {"ProductVersion", version},
                        {"OriginalFilename", "velumbra.exe"}};
    for (const Row& row : rows) {
        const std::string seen = read ? VersionString(data, row.name) : "";
        report.Check(Format("%s is \"%s\"", row.name, row.expected.c_str()), seen == row.expected,
                     "read \"" + seen + "\"");
    }
    const std::string description = read ? VersionString(data, "FileDescription") : "";
    report.Check("FileDescription is one line",
                 !description.empty() && description.find('\n') == std::string::npos, description);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    const bool hasFixed =
        read && VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length);
    report.Check("fixed file version matches",
                 hasFixed && Format("%lu.%lu.%lu", HIWORD(fixed->dwFileVersionMS),
                                    LOWORD(fixed->dwFileVersionMS),
                                    HIWORD(fixed->dwFileVersionLS)) == version);

    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    std::string manifest;
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
        const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
        manifest.assign(text, SizeofResource(module, found));
    }
    report.Check("manifest embedded: asInvoker",
                 manifest.find("level=\"asInvoker\"") != std::string::npos);
    report.Check("manifest: DPI aware", manifest.find(">true</dpiAware>") != std::string::npos);
    report.Check("manifest: supported up to Windows 10 and 11",
                 manifest.find("8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a") != std::string::npos);

    // The first icon group: the one Explorer shows for the exe.
    bool has16 = false;
    bool has32 = false;
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), RT_GROUP_ICON)) {
        const BYTE* group = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
        const WORD count = *reinterpret_cast<const WORD*>(group + 4);
        for (WORD i = 0; i < count; ++i) {
            const BYTE width = group[6 + i * 14];
            has16 = has16 || width == 16;
            has32 = has32 || width == 32;
        }
    }
    report.Check("icon group 1 has 16 x 16 and 32 x 32 images", has16 && has32);
    FreeLibrary(module);
    return report.Finish();
}

// Helpers run as processes of their own -----------------------------------
int HelperWindow(const char* className) {
    RegisterStandInClass(className);
    HWND window =
        CreateWindowExA(WS_EX_TRANSPARENT, className, "Near miss", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        300, 200, 400, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window);
    MSG message;
    while (IsWindow(window) && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_CLOSE) break;
        DispatchMessageA(&message);
    }
    return 0;
}

// A stand-in console that looks like one, for the demonstration screenshot.
LRESULT CALLBACK DemoConsoleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SetBkColor(dc, RGB(0, 0, 0));
        SetTextColor(dc, RGB(192, 192, 192));
        SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));
        const char* lines[] = {
            "Microsoft Windows [Version 10.0]", "", "C:\\> velumbra", "C:\\> dir /w",
            " Volume in drive C has no label.", "", "C:\\> _"};
        int y = 4;
        for (const char* line : lines) {
            TextOutA(dc, 4, y, line, static_cast<int>(std::strlen(line)));
            y += 16;
        }
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

int HelperConsole() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DemoConsoleProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "ConsoleWindowClass";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_TRANSPARENT, "ConsoleWindowClass", "Command Prompt",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 212, 184, 600, 400, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

// A window captioned like the backdrop that is made and destroyed over and
// over, answering messages in between.
int HelperFlicker() {
    RegisterStandInClass("FlickeringPeer");
    for (;;) {
        HWND window = CreateWindowExA(0, "FlickeringPeer", kCaption, WS_POPUP, 0, 0, 10, 10,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        Pause(2);
        if (IsWindow(window)) DestroyWindow(window);
        Pause(1);
    }
}

int HelperDecoy(const char* className) {
    RegisterStandInClass(className);
    CreateWindowExA(0, className, kCaption, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                    GetModuleHandleA(nullptr), nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

// A group starts with no backdrop on the desk: one left by a group that was
// stopped part-way (a timeout kills the harness, not its children) is closed.
void ClearDesk() {
    for (int i = 0; i < 20; ++i) {
        HWND stray = FindBackdrop();
        if (stray == nullptr) return;
        PostMessageA(stray, WM_CLOSE, 0, 0);
        WaitFor([&] { return !IsWindow(stray); }, 3000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--window") == 0) return HelperWindow(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--decoy") == 0) return HelperDecoy(argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "--console") == 0) return HelperConsole();
    if (argc >= 2 && std::strcmp(argv[1], "--flicker") == 0) return HelperFlicker();
    const std::string group = argc >= 2 ? argv[1] : "";
    ClearDesk();
    if (group == "load") return GroupLoad();
    if (group == "tracking") return GroupTracking();
    if (group == "near-miss") return GroupNearMiss();
    if (group == "timer") return GroupTimer();
    if (group == "hook") return GroupHook();
    if (group == "colour") return GroupColour();
    if (group == "instance") return GroupInstance();
    if (group == "close") return GroupClose();
    if (group == "families") return GroupFamilies();
    if (group == "flood") return GroupFlood();
    if (group == "peers") return GroupPeers();
    if (group == "long-run") return GroupLongRun();
    if (group == "close-anytime") return GroupCloseAnyMoment();
    if (group == "release" && argc >= 3) return GroupRelease(argv[2]);
    std::fprintf(
        stderr,
        "usage: velumbra_e2e GROUP (load, tracking, near-miss, timer, hook, colour, "
        "instance, close, families, flood, peers, long-run, close-anytime, release VERSION)\n");
    return 2;
}
