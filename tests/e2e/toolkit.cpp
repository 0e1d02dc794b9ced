/*
 * Tools for the groups: they start and end programs, find, place and compare windows from outside,
 * send keys and shell messages, read message boxes, processor time and memory, and collect results
 * in a Report. WaitFor keeps answering the harness's own windows between looks at a condition;
 * Pause, WaitExit, StandIn and ReadMessageBox build on it. Lookups give null, -1, 0 or an empty
 * string where they find nothing, so callers check the answer first. A Report prints each row as
 * it comes, and Finish turns the rows into a table and an exit status.
 */
#include "toolkit.h"

#include <psapi.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace e2e {

std::string Format(const char* format, ...) {
    char text[1024];
    // Text past 1023 characters is cut: vsnprintf counts the terminator in the buffer's size.
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

Program::~Program() {
    // Kill works through the process handle, so it runs before the handles are closed.
    Kill();
    if (info_.hProcess != nullptr) CloseHandle(info_.hProcess);
    if (info_.hThread != nullptr) CloseHandle(info_.hThread);
}

// The command line in Unicode, from UTF-8, as a user's shell hands it over.
bool Program::Start(const std::string& exe, const std::string& arguments, DWORD flags) {
    // Quoted, so that a path with spaces stays one argument.
    std::string commandLine = "\"" + exe + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write into the command line, hence a buffer of its own. UTF-16 needs no
    // more units than UTF-8 has bytes, so size() + 1 is enough; the resize then cuts it to what
    // was converted, and a failed conversion leaves it empty, which makes Start return false.
    std::vector<wchar_t> writable(commandLine.size() + 1);
    writable.resize(MultiByteToWideChar(CP_UTF8, 0, commandLine.c_str(), -1, writable.data(),
                                        static_cast<int>(writable.size())));
    std::vector<wchar_t> path(exe.size() + 1);
    MultiByteToWideChar(CP_UTF8, 0, exe.c_str(), -1, path.data(), static_cast<int>(path.size()));
    return !writable.empty() &&
           CreateProcessW(path.data(), writable.data(), nullptr, nullptr, FALSE, flags, nullptr,
                          nullptr, &startup, &info_) != 0;
}

bool Program::Running() const {
    // A wait of 0 ms only asks: a time-out means the process has not ended yet.
    return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Program::WaitExit(DWORD limitMs, DWORD* exitCode) {
    if (info_.hProcess == nullptr) return false;
    // Asked over and over instead of in one blocking wait, so that the harness's windows go on
    // answering messages meanwhile. The exit code is written only once the process has ended; on a
    // time-out the caller's value stays.
    const bool ended =
        WaitFor([&] { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; }, limitMs);
    if (ended && exitCode != nullptr) GetExitCodeProcess(info_.hProcess, exitCode);
    return ended;
}

void Program::Kill() {
    if (Running()) {
        TerminateProcess(info_.hProcess, 99);
        // TerminateProcess only starts the ending, so this waits up to 5 s for the process to be
        // gone.
        WaitForSingleObject(info_.hProcess, 5000);
    }
}

std::string BesideHarness(const char* name) {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string full(path, length);
    // Keeps the path up to and including its last slash: "C:\t\run.exe" has it at 4, so the first
    // 5 characters, "C:\t\", stay. Without a slash npos + 1 wraps to 0 and the name stands alone.
    const std::size_t slash = full.find_last_of("\\/");
    return full.substr(0, slash + 1) + name;
}

std::string VelumbraPath() { return BesideHarness("velumbra.exe"); }

// Wine shows the Unix root as drive Z: by default, so "/tmp/a" becomes "Z:\tmp\a".
std::string DosPath(std::string unixPath) {
    for (char& c : unixPath)
        if (c == '/') c = '\\';
    return "Z:" + unixPath;
}

std::string HarnessPath() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

static void PumpOnce() {
    MSG message;
    // Empties the whole queue, not just one message; peeking also lets messages sent from other
    // processes reach the harness's windows.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool WaitFor(const std::function<bool()>& condition, DWORD limitMs) {
    // The condition is tried at least once, even with a limit of 0, and before the limit is looked
    // at. The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
    // is 32 ms.
    const DWORD start = GetTickCount();
    for (;;) {
        PumpOnce();
        if (condition()) return true;
        if (GetTickCount() - start >= limitMs) return false;
        Sleep(1);
    }
}

void Pause(DWORD ms) {
    // A condition that is never met runs to the limit, pumping messages all the while, which a
    // plain Sleep would not do.
    WaitFor([] { return false; }, ms);
}

HWND FindCaptioned(const char* caption, DWORD pid) {
    HWND found = nullptr;
    // Each search goes on behind the window found last, so one of the same caption from another
    // process does not hide the one asked for. Hidden windows are found too; pid 0 takes the first
    // of any process.
    while ((found = FindWindowExA(nullptr, found, nullptr, caption)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(found, &owner);
        if (pid == 0 || owner == pid) return found;
    }
    return nullptr;
}

HWND WaitCaptioned(const char* caption, DWORD pid, DWORD limitMs) {
    HWND found = nullptr;
    // The condition stores what it found, so after a time-out the answer is the null of the last
    // look.
    WaitFor([&] { return (found = FindCaptioned(caption, pid)) != nullptr; }, limitMs);
    return found;
}

HWND FindBackdrop(DWORD pid) { return FindCaptioned(kCaption, pid); }

HWND WaitBackdrop(DWORD pid, DWORD limitMs) { return WaitCaptioned(kCaption, pid, limitMs); }

static LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterStandInClass(const char* className) {
    WNDCLASSA windowClass{};
    // Several windows may share a class, so one that is already registered is left as it is.
    if (GetClassInfoA(GetModuleHandleA(nullptr), className, &windowClass)) return;
    windowClass.lpfnWndProc = StandInProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
}

// WS_EX_TRANSPARENT keeps Wine from re-syncing these windows' z-order with
// the X stacking, so the window below one of them is what the program made.
StandIn::StandIn(const char* className, const char* caption, int x, int y, int width, int height,
                 DWORD exStyle, DWORD style) {
    RegisterStandInClass(className);
    window_ =
        CreateWindowExA(WS_EX_TRANSPARENT | exStyle, className, caption, style | WS_VISIBLE, x, y,
                        width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Lets the messages that follow the creation be handled before the caller goes on.
    Pause(20);
}

StandIn::~StandIn() {
    if (window_ != nullptr) DestroyWindow(window_);
    Pause(20);
}

bool StandIn::Activate() {
    // A minimised window is restored first. Success is judged by what is in front within 3 s, not
    // by the answer of SetForegroundWindow.
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    SetForegroundWindow(window_);
    return WaitFor([&] { return GetForegroundWindow() == window_; }, 3000);
}

std::string ClassNameOf(HWND window) {
    char name[260];
    int copied = GetClassNameA(window, name, sizeof name);
    // A null or vanished window gives an empty name, since nothing was copied.
    return std::string(name, copied > 0 ? static_cast<std::size_t>(copied) : 0);
}

bool Above(HWND upper, HWND lower) {
    // Walks down the z-order from the upper window. A window is not above itself, and the answer
    // is false where the lower one is never met.
    for (HWND next = GetWindow(upper, GW_HWNDNEXT); next != nullptr;
         next = GetWindow(next, GW_HWNDNEXT))
        if (next == lower) return true;
    return false;
}

bool IsTopmost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

std::string Describe(const RECT& area) {
    return Format("(%ld,%ld)-(%ld,%ld)", area.left, area.top, area.right, area.bottom);
}

bool Covers(HWND window, const RECT& expected, std::string* seen) {
    RECT area{};
    const bool read = GetWindowRect(window, &area) != 0;
    // Filled in whether or not the rectangles agree, so that a failed check can show the actual
    // place.
    if (seen) *seen = Describe(area);
    return read && EqualRect(&area, &expected) != 0;
}

bool CoversScreen(HWND window) {
    // The primary monitor only, whose top left corner is 0, 0.
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return Covers(window, screen);
}

COLORREF ScreenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

int LayeredAlpha(HWND window) {
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    // Only a window layered by alpha alone counts: one with a colour key as well, or not layered
    // through these attributes, gives -1, which stays apart from a true alpha of 0.
    if (!GetLayeredWindowAttributes(window, &key, &alpha, &flags) || flags != LWA_ALPHA) return -1;
    return alpha;
}

// The system gives the same number for this name to every process, so what Notify posts is the
// message a shell hook window listens for.
UINT ShellHookMessage() { return RegisterWindowMessageA("SHELLHOOK"); }

namespace {

void CALLBACK IgnoreEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

}  // namespace

// A hook set and taken away first: Wine keeps a thread's mask of the events
// hooked, which may be stale, and this makes it anew.
void TellEvent(DWORD event, HWND window) {
    if (HWINEVENTHOOK hook =
            SetWinEventHook(event, event, nullptr, IgnoreEvent, 0, 0, WINEVENT_OUTOFCONTEXT))
        UnhookWinEvent(hook);
    NotifyWinEvent(event, window, OBJID_WINDOW, CHILDID_SELF);
}

void MoveAndTell(HWND window, int x, int y, int width, int height) {
    // The window has its new place before the event is raised, so a listener that reads the
    // rectangle finds the new one.
    SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    TellEvent(EVENT_OBJECT_LOCATIONCHANGE, window);
}

void SendChord(std::initializer_list<WORD> keys, bool down) {
    std::vector<INPUT> input;
    for (WORD key : keys) {
        INPUT one{};
        one.type = INPUT_KEYBOARD;
        one.ki.wVk = key;
        one.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        // Releases go in at the front, which turns the order round: for ctrl, alt, B the keys go
        // down in that order and come up as B, alt, ctrl. Keys sent down stay held until a second
        // call with down false.
        if (down)
            input.push_back(one);
        else
            input.insert(input.begin(), one);
    }
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

void PressChord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> input;
    for (WORD key : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        input.push_back(down);
    }
    // Counts from the size to 1 and reads index i - 1, as an unsigned index cannot go below 0. Two
    // keys A, B give A down, B down, B up, A up, sent in one call so that no other input comes
    // between them.
    for (std::size_t i = keys.size(); i > 0; --i) {
        INPUT up = input[i - 1];
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        input.push_back(up);
    }
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

void Notify(HWND backdrop, WPARAM code, HWND about) {
    // Posted, not sent, so the call returns before the backdrop has handled it.
    PostMessageA(backdrop, ShellHookMessage(), code, reinterpret_cast<LPARAM>(about));
}

HWND FindMessageBox(DWORD pid) {
    HWND found = nullptr;
    // "#32770" is the system's class for dialogs, message boxes among them; the first shown one of
    // the process is taken.
    while ((found = FindWindowExA(nullptr, found, "#32770", nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(found, &owner);
        if (owner == pid && IsWindowVisible(found)) return found;
    }
    return nullptr;
}

// The standard icons a box may show, in the order IconShown answers.
static const LPCSTR kBoxIcons[] = {IDI_ASTERISK, IDI_HAND, IDI_EXCLAMATION, IDI_QUESTION};
// Indexes into kBoxIcons, to be changed together with its order.
constexpr int kInformationIcon = 0;
constexpr int kWarningIcon = 2;

// Tells the box's icon by comparing what is on screen with each standard
// icon drawn here the same way: the closest one is the one shown; -1 when
// the box shows none.
static int IconShown(HWND box) {
    HWND icon = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        // The icon sits in a static control of the icon type; without a shown one there is nothing
        // to compare.
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child)) {
            icon = child;
            break;
        }
    }
    if (icon == nullptr) return -1;
    RECT area;
    GetWindowRect(icon, &area);
    const int size = GetSystemMetrics(SM_CXICON);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Compatible with the screen, so that colours come out in the same depth on both sides of the
    // comparison.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(memory, bitmap);
    long best = -1;
    int bestIndex = -1;
    for (int i = 0; i < 4; ++i) {
        RECT all{0, 0, size, size};
        // Icons have see-through parts, so each is drawn on the dialog's face colour, which also
        // wipes the one drawn before.
        FillRect(memory, &all, GetSysColorBrush(COLOR_3DFACE));
        DrawIconEx(memory, 0, 0, LoadIconA(nullptr, kBoxIcons[i]), size, size, 0, nullptr,
                   DI_NORMAL);
        long differences = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (GetPixel(memory, x, y) != GetPixel(screen, area.left + x, area.top + y))
                    ++differences;
        // The fewest differing pixels win, and the earlier icon on a tie. Some index is answered
        // as soon as the control exists, even before it is painted.
        if (best < 0 || differences < best) {
            best = differences;
            bestIndex = i;
        }
    }
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bestIndex;
}

MessageBoxSeen ReadMessageBox(HWND box) {
    MessageBoxSeen seen;
    seen.box = box;
    char text[256];
    GetWindowTextA(box, text, sizeof text);
    seen.title = text;
    // The static text is set a moment after the box appears.
    WaitFor(
        [&] {
            for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                // Static children without text are passed over, and the first one with text gives
                // the message.
                if (ClassNameOf(child) != "Static") continue;
                char line[2048];
                if (GetWindowTextA(child, line, sizeof line) > 0) {
                    seen.text = line;
                    return true;
                }
            }
            return false;
        },
        5000);
    // Joins lines that go on with an indent of two spaces: "one\n  two" becomes "one two". Other
    // line breaks stay.
    seen.unbroken = seen.text;
    for (std::size_t at; (at = seen.unbroken.find("\n  ")) != std::string::npos;)
        seen.unbroken.replace(at, 3, " ");
    // Read off the screen once the box has painted it.
    int icon = -1;
    // Only the information and warning icons end the wait; another match counts as not painted
    // yet. After 5 s without either, both flags stay false.
    WaitFor(
        [&] {
            return (icon = IconShown(box)) >= 0 &&
                   (icon == kInformationIcon || icon == kWarningIcon);
        },
        5000);
    seen.informationIcon = icon == kInformationIcon;
    seen.warningIcon = icon == kWarningIcon;
    return seen;
}

void SetWindowsVersion(const char* version) {
    HKEY key;
    // Wine's setting for programs named velumbra.exe alone. It is read as a process starts, so it
    // has to be set before Start. Null takes the value away, and the prefix's general setting
    // applies again.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\velumbra.exe", 0, nullptr,
                        0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    if (version == nullptr) {
        RegDeleteValueA(key, "Version");
    } else {
        // The size of a registry string includes its terminator: "win7" takes 5 bytes.
        RegSetValueExA(key, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version),
                       static_cast<DWORD>(strlen(version) + 1));
    }
    RegCloseKey(key);
}

// Changes the harness's own environment, which programs started later inherit, as Start passes
// none of its own. Null removes the variable.
void SetWineDebug(const char* channels) { SetEnvironmentVariableA("WINEDEBUG", channels); }

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    // GetMonitorInfoA fails unless the size is set beforehand.
    info.cbSize = sizeof info;
    GetMonitorInfoA(monitor, &info);
    reinterpret_cast<std::vector<MONITORINFO>*>(list)->push_back(info);
    return TRUE;
}

}  // namespace

std::vector<MONITORINFO> Monitors() {
    std::vector<MONITORINFO> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::string ReadWhole(const std::string& path) {
    std::string text;
    // Binary, since files under /proc hold null characters. It is read until nothing more comes,
    // because such files do not tell their size. A file that cannot be opened reads as empty.
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return text;
}

namespace {

// This harness's Wine prefix, as each of its processes has it in its Unix
// environment: the lanes' programs run under prefixes of their own.
std::string OwnPrefixEntry() {
    char prefix[MAX_PATH] = "";
    GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH);
    return std::string("WINEPREFIX=") + prefix;
}

bool UnderOwnPrefix(const std::string& dir) {
    // Worked out at the first call and kept for the later ones.
    static const std::string entry = OwnPrefixEntry();
    const std::string environment = ReadWhole(dir + "\\environ");
    // Entries end in a null character, and each is compared whole, so a prefix "/p" does not match
    // "/p2". In "A=1", null, "WINEPREFIX=/p", the first entry ends at 3 and the next starts at 4.
    for (std::size_t at = 0; at < environment.size();) {
        const std::size_t end = environment.find('\0', at);
        if (environment.compare(at, (end == std::string::npos ? environment.size() : end) - at,
                                entry) == 0)
            return true;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return false;
}

}  // namespace

std::string UnixProcFor(const char* program) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA("Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return "";
    std::string result;
    do {
        const std::string name = found.cFileName;
        // Only the all-digit names under /proc are processes; this passes over the rest, "." and
        // ".." too.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string dir = "Z:\\proc\\" + name;
        std::string commandLine = ReadWhole(dir + "\\cmdline");
        // Arguments are parted by null characters; as spaces, they let the text searched for span
        // several arguments.
        for (char& c : commandLine)
            if (c == '\0') c = ' ';
        // The environment is read only for a process whose command line matches, and the first
        // that passes both tests is the answer.
        if (commandLine.find(program) != std::string::npos && UnderOwnPrefix(dir)) {
            result = dir;
            break;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return result;
}

// The time on CPU of all the process's threads, from each thread's
// schedstat (nanoseconds; /proc/PID/stat counts only in 10 ms ticks).
double CpuMs(const std::string& procDir) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((procDir + "\\task\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    unsigned long long nanoseconds = 0;
    do {
        const std::string name = found.cFileName;
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        unsigned long long onCpu = 0;
        const std::string stat = ReadWhole(procDir + "\\task\\" + name + "\\schedstat");
        // The first number is the time on CPU. A thread that ended after it was listed reads as
        // empty and adds nothing. Ended threads drop out of the sum, so it can fall between two
        // calls.
        if (std::sscanf(stat.c_str(), "%llu", &onCpu) == 1) nanoseconds += onCpu;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // Nanoseconds to milliseconds: 2,500,000 gives 2.5.
    return static_cast<double>(nanoseconds) / 1e6;
}

Memory MemoryOf(HANDLE process) {
    Memory memory;
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    // Bytes are turned into units of 1024. Where the counters cannot be read, both sizes keep
    // their initial values.
    if (GetProcessMemoryInfo(process, &counters, sizeof counters)) {
        memory.workingKb = static_cast<double>(counters.WorkingSetSize) / 1024.0;
        memory.peakKb = static_cast<double>(counters.PeakWorkingSetSize) / 1024.0;
    }
    memory.gdi = GetGuiResources(process, GR_GDIOBJECTS);
    memory.user = GetGuiResources(process, GR_USEROBJECTS);
    GetProcessHandleCount(process, &memory.handles);
    return memory;
}

void Report::Check(const std::string& behaviour, bool ok, const std::string& detail) {
    Add(behaviour, ok ? Result::Passed : Result::Failed, detail);
}

void Report::NotMeasurable(const std::string& behaviour, const std::string& detail) {
    Add(behaviour, Result::NotMeasurable, detail);
}

static const char* Mark(bool passed, bool failed) {
    // Four characters each, so the lines stay aligned; neither passed nor failed means not
    // measurable.
    return failed ? "FAIL" : passed ? "ok  " : "n/a ";
}

void Report::Add(const std::string& behaviour, Result result, const std::string& detail) {
    rows_.push_back(Row{behaviour, result, detail});
    std::printf("%s %s: %s%s%s\n", Mark(result == Result::Passed, result == Result::Failed),
                group_.c_str(), behaviour.c_str(), detail.empty() ? "" : " -- ", detail.c_str());
    // Flushed at once, so that the rows so far are seen even if the harness is ended midway.
    std::fflush(stdout);
}

int Report::Failures() const {
    int failures = 0;
    for (const Row& row : rows_) failures += row.result == Result::Failed ? 1 : 0;
    return failures;
}

int Report::Finish() const {
    std::printf("\n| %s | result | detail |\n|---|---|---|\n", group_.c_str());
    int passed = 0;
    for (const Row& row : rows_) {
        const char* result = row.result == Result::Passed   ? "pass"
                             : row.result == Result::Failed ? "FAIL"
                                                            : "not measurable here";
        passed += row.result == Result::Passed ? 1 : 0;
        std::printf("| %s | %s | %s |\n", row.behaviour.c_str(), result, row.detail.c_str());
    }
    const int failures = Failures();
    // What neither passed nor failed: 5 rows with 3 passed and 1 failed leave 1.
    const int unmeasured = static_cast<int>(rows_.size()) - passed - failures;
    std::printf("\n%d passed, %d failed, %d not measurable here\n", passed, failures, unmeasured);
    std::fflush(stdout);
    // A group that measured nothing proved nothing.
    return failures == 0 && passed > 0 ? 0 : 1;
}

}  // namespace e2e
