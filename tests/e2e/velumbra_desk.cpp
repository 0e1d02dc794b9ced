/*
 * Sets up the scenes the tests judge: a running velumbra.exe and its backdrop, windows in front of
 * it, helper processes, a compositor and Unix tools. Most trials bring a window to the front, call
 * Pass, then wait for the backdrop to show or hide. Arrange repeats a trial that the desktop may
 * have disturbed. Unix commands run unattended, so files tell when they are done: one that appears
 * or goes, or whose size stands still. Helpers started by a constructor are closed by the matching
 * destructor.
 */
#include "velumbra_desk.h"

#include <set>
#include <vector>

#include "injected_hooks.h"

namespace e2e {

bool Velumbra::Start(const std::string& arguments) {
    if (!program.Start(VelumbraPath(), arguments)) return false;
    // Looked for by process id, so a backdrop left by another process is not taken for this one.
    // When none appears the result is false although the process may still be running.
    backdrop = WaitBackdrop(program.Pid(), kStartLimit);
    return backdrop != nullptr;
}

bool Velumbra::Close(DWORD* exitCode) {
    if (backdrop == nullptr) return false;
    PostMessageA(backdrop, WM_CLOSE, 0, 0);
    return program.WaitExit(3000, exitCode);
}

// Runs velumbra.exe to its end and returns its status, pressing OK in each box it shows on the
// way. The answer is 99 when it could not be started or had not ended by the deadline. With
// several boxes, boxText holds the last one read.
DWORD LaterStart(const std::string& line, std::string* boxText) {
    constexpr DWORD kAnswerLimit = 5000;
    Program start;
    if (!start.Start(VelumbraPath(), line)) return 99;
    DWORD code = 99;
    const DWORD deadline = GetTickCount() + kAnswerLimit + 5000;
    // The 50 ms wait is also the pause between two looks for a box.
    while (!start.WaitExit(50, &code) && GetTickCount() < deadline) {
        if (HWND box = FindMessageBox(start.Pid())) {
            if (boxText != nullptr) *boxText = ReadMessageBox(box).unbroken;
            // The message a click on OK would send to the box; the box then closes and the process
            // can go on to its end.
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
    }
    // The process may have ended after the last wait in the loop. This takes its real status
    // before Kill.
    if (!start.Running()) start.WaitExit(0, &code);
    start.Kill();
    return code;
}

int SendCommandBytes(HWND backdrop, const void* bytes, DWORD size, ULONG_PTR tag) {
    // The answer's tag, as the protocol has it, in its upper half.
    constexpr DWORD_PTR kAnswered = 0x566C0000, kAnswerTagMask = 0x7FFF0000;
    // The data is lent only for the length of the call, so the message must be sent, not posted.
    // The size travels with it, so the bytes need no terminator.
    COPYDATASTRUCT data{tag, size, const_cast<void*>(bytes)};
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(backdrop, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL,
                             5000, &answer) ||
        (answer & kAnswerTagMask) != kAnswered)
        return -1;
    // The low byte is the status: 0x566C0003 masked gives 0x566C0000, the tag, and the result is
    // 3. An answer of 0, as from a window that does not know the message, has no tag and gives -1,
    // as does a timeout.
    return static_cast<int>(answer & 0xFF);
}

bool StartedOrReported(Report& report, Velumbra& velumbra, const std::string& arguments,
                       const std::string& what) {
    if (velumbra.Start(arguments)) return true;
    // The failed row makes Finish return 1, so the caller need only stop there.
    report.Check(what, false, "no backdrop within the limit");
    return false;
}

// Stricter than Above: the backdrop must be the very next window below the console, with nothing
// between them.
bool BehindAndCovering(HWND console, HWND backdrop) {
    return IsWindowVisible(backdrop) && GetWindow(console, GW_HWNDNEXT) == backdrop &&
           CoversScreen(backdrop);
}

// The backdrop is hidden first, so that its showing is a change seen as it happens. That moment is
// returned as the time of a tick, for BeforeNextTick to count from; 0 means it was not shown in
// time.
DWORD SyncToTick(Desk& desk, Velumbra& velumbra) {
    desk.other.Activate();
    velumbra.Pass();
    velumbra.WaitVisible(false, 2000);
    desk.console.Activate();
    if (!velumbra.WaitVisible(true, 3 * kTick)) return 0;
    return GetTickCount();
}

// Signed, so that a tick already due gives a negative number instead of a huge one.
long BeforeNextTick(DWORD tick) {
    return static_cast<long>(tick + kTick) - static_cast<long>(GetTickCount());
}

// Returns which attempt succeeded, counted from 1, so 0 can stand for none. An attempt must set
// its scene up anew each time, as the one before may have stopped halfway.
int Arrange(const std::function<bool()>& attempt) {
    for (int attempts = 1; attempts <= kAttempts; ++attempts)
        if (attempt()) return attempts;
    return 0;
}

bool ShownBehindConsole(Desk& desk, Velumbra& velumbra, const std::function<bool()>& also) {
    return Arrange([&] {
               if (!desk.console.Activate()) return false;
               // The extra condition is tried only once the backdrop is shown; an empty one asks
               // for nothing more.
               velumbra.Pass();
               return velumbra.WaitVisible(true, 2000) && (!also || also());
           }) > 0;
}

bool ShownBehind(Desk& desk, Velumbra& velumbra) {
    return ShownBehindConsole(
        desk, velumbra, [&] { return BehindAndCovering(desk.console.hwnd(), velumbra.backdrop); });
}

bool KeyFree(UINT letter) {
    constexpr int kId = 9;
    // A combination can belong to one holder at a time, so registering it fails while a program
    // has it. It is given back at once, or the harness itself would keep it from the program under
    // test.
    if (!RegisterHotKey(nullptr, kId, MOD_CONTROL | MOD_ALT, letter)) return false;
    UnregisterHotKey(nullptr, kId);
    return true;
}

bool CutAt(HWND backdrop, int x, int y) {
    RECT place{};
    GetWindowRect(backdrop, &place);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // A window's region is measured from its own corner, not the screen's: with the window at
    // 100,50 the screen point 130,70 is 30,20 in the region. A window without a region gives ERROR
    // and counts as not cut. The region must exist beforehand, because GetWindowRgn copies into
    // it.
    const bool cut = GetWindowRgn(backdrop, region) != ERROR &&
                     !PtInRegion(region, x - place.left, y - place.top);
    DeleteObject(region);
    return cut;
}

// Lit means cut out of the backdrop. The text is made from a fresh look after the wait, and seen
// must not be null.
bool WaitLit(HWND backdrop, int x, int y, bool lit, std::string* seen, DWORD limitMs) {
    const bool ok = WaitFor([&] { return CutAt(backdrop, x, y) == lit; }, limitMs);
    *seen = Format("%s at %d,%d", CutAt(backdrop, x, y) ? "cut out" : "covered", x, y);
    return ok;
}

void MoveMouse(int x, int y) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 across the primary screen. Dividing by the width less
    // 1 puts the last pixel at the end: on a screen 1024 wide, 1023 gives 65535.
    input.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

bool MakeForeground(HWND window) {
    SetForegroundWindow(window);
    return WaitFor([&] { return GetForegroundWindow() == window; }, 3000);
}

bool RepaintsWith(const Velumbra& velumbra, COLORREF expected, std::string* detail) {
    // Flips each bit of the three colours, so the result differs from the expected one in each of
    // them: black becomes white. Seeing the expected colour again then proves a repaint, not a
    // corner that was never touched.
    const COLORREF over = expected ^ 0x00FFFFFF;
    TestHook paint(WH_GETMESSAGE, "PaintOver", velumbra.program.MainThreadId());
    if (!paint.set()) {
        if (detail) *detail = "the paint hook could not be set";
        return false;
    }
    COLORREF seen = CLR_INVALID;
    // The program's own first paint may still be on its way and cover the
    // corner again: then it is painted over once more.
    const int attempts = Arrange([&] {
        PostMessageA(velumbra.backdrop, PaintOverMessage(), over, 0);
        return WaitFor([&] { return (seen = ScreenPixel(kProbeX, kProbeY)) == over; }, 500);
    });
    if (attempts == 0) {
        if (detail) *detail = Format("could not paint it over: %06lx on screen", seen);
        return false;
    }
    // Only marks the window as needing paint; the program does it in its own time, hence the wait
    // below.
    RedrawWindow(velumbra.backdrop, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    const bool repainted =
        WaitFor([&] { return (seen = ScreenPixel(kProbeX, kProbeY)) == expected; }, 3000);
    if (detail) *detail = Format("after a repaint %06lx", seen);
    return repainted;
}

bool BoxEverShown(Program& program, DWORD limitMs) {
    bool seen = false;
    WaitFor(
        [&] {
            // Remembered once seen, so a box that closes again still counts. The wait also stops
            // when the process ends, as no box can come after that.
            if (FindMessageBox(program.Pid()) != nullptr) seen = true;
            return seen || !program.Running();
        },
        limitMs);
    return seen;
}

Box::Box(const Program& program) {
    WaitFor([&] { return (window = FindMessageBox(program.Pid())) != nullptr; }, kStartLimit);
    // Read only when a box came; otherwise seen keeps its defaults and window stays null, which
    // the destructor tests before it answers OK.
    if (window != nullptr) seen = ReadMessageBox(window);
}

Box::~Box() {
    if (window != nullptr) PostMessageA(window, WM_COMMAND, IDOK, 0);
}

// Wine hands the activation on by itself for a while after a box appears:
// a trial in which a window did not stay in front is made again. The
// backdrop is looked for somewhere below the console: Wine re-syncs its
// order with the X stacking for the box's window, which may then come
// between the two.
bool FollowsWhileTheBoxIsOpen(Desk& desk, Velumbra& velumbra) {
    bool follows = false;
    const int attempts = Arrange([&] {
        if (!desk.console.Activate()) return false;
        velumbra.Pass();
        const bool shown = velumbra.WaitVisible(true, 3000) &&
                           Above(desk.console.hwnd(), velumbra.backdrop) &&
                           CoversScreen(velumbra.backdrop);
        // Checked after the wait, since the console may have lost the front meanwhile, and then
        // what the backdrop did proves nothing.
        if (GetForegroundWindow() != desk.console.hwnd() || !desk.other.Activate()) return false;
        velumbra.Pass();
        const bool hidden = velumbra.WaitVisible(false, 3000);
        if (GetForegroundWindow() != desk.other.hwnd()) return false;
        // The verdict of a trial in which both windows kept the front. It ends the attempts even
        // when it is false: only a disturbed trial is made again, not one in which the backdrop
        // failed to follow.
        follows = shown && hidden;
        return true;
    });
    return attempts != 0 && follows;
}

// An answer to this empty message shows that the thread of the backdrop has got as far as handling
// messages.
bool Loaded(const Velumbra& velumbra) {
    DWORD_PTR result = 0;
    return velumbra.backdrop != nullptr &&
           SendMessageTimeoutA(velumbra.backdrop, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kStartLimit,
                               &result) != 0;
}

std::string ReadWineLog() {
    char unixPath[MAX_PATH];
    if (GetEnvironmentVariableA("VELUMBRA_WINE_STDERR", unixPath, MAX_PATH) == 0) return "";
    return ReadWhole(DosPath(unixPath));
}

// The other window is brought to the front even when the first half failed, so the desk is left
// the same way either way. The second wait is skipped in that case, as the result is already
// false.
bool TracksCorrectly(Velumbra& velumbra, StandIn& console, StandIn& other) {
    console.Activate();
    velumbra.Pass();
    const bool shown =
        velumbra.WaitVisible(true, 3000) && BehindAndCovering(console.hwnd(), velumbra.backdrop);
    other.Activate();
    velumbra.Pass();
    return shown && velumbra.WaitVisible(false, 3000);
}

bool TracksCorrectly(Desk& desk, Velumbra& velumbra) {
    return TracksCorrectly(velumbra, desk.console, desk.other);
}

// Closes backdrops of any process, one at a time. One that will not close is found again at the
// next turn, so the count is what ends the loop: at worst 20 waits of 3 seconds.
void ClearDesk() {
    for (int i = 0; i < 20; ++i) {
        HWND stray = FindBackdrop();
        if (stray == nullptr) return;
        PostMessageA(stray, WM_CLOSE, 0, 0);
        WaitFor([&] { return !IsWindow(stray); }, 3000);
    }
}

HelperInFront::HelperInFront(const std::string& windowClass) {
    process.Start(HarnessPath(), "--window " + windowClass);
    inFront = WaitFor(
        [&] {
            window = FindWindowA(nullptr, "Near miss");
            return window != nullptr && GetForegroundWindow() == window;
        },
        5000);
    // Read back from the window, so a test can tell that the class is really the one asked for.
    // When the limit passed, window may be set although inFront is false.
    className = ClassNameOf(window);
}

HelperInFront::~HelperInFront() {
    if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
    // Helpers all use the same caption, so this one should be gone before the next is looked for
    // by it.
    process.WaitExit(3000);
}

App::App(const char* className, const char* caption, int x, int y, Kind kind, DWORD exStyle) {
    // In the order of the values of Kind, which index it.
    const char* const kinds[] = {"plain", "dialog", "closes"};
    // The caption is quoted and may hold spaces; the class name is not and must have none.
    process.Start(HarnessPath(), Format("--app %s \"%s\" %d %d %s %lu", className, caption, x, y,
                                        kinds[static_cast<int>(kind)], exStyle));
    const std::string dialogCaption = std::string(caption) + " dialog";
    WaitFor(
        [&] {
            // Looked for within the helper's own process, so two of them may share a caption.
            window = FindCaptioned(caption, process.Pid());
            if (kind == Kind::WithDialog)
                dialog = FindCaptioned(dialogCaption.c_str(), process.Pid());
            return window != nullptr && (kind != Kind::WithDialog || dialog != nullptr);
        },
        5000);
}

App::~App() {
    // Asked to close first, and killed only if it has not ended within 3 seconds; Kill does
    // nothing to a process that has.
    if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
    process.WaitExit(3000);
    process.Kill();
}

bool StartupLockHeld() {
    HANDLE lock = OpenMutexA(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, kStartupLockName);
    if (lock == nullptr) return false;
    // A wait of zero tells whether another thread holds the lock. Getting it, even abandoned by a
    // holder that ended, makes this thread the owner, so it must be released or a later start
    // would find it taken. No mutex of that name means nobody holds it.
    const DWORD result = WaitForSingleObject(lock, 0);
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) ReleaseMutex(lock);
    CloseHandle(lock);
    return result == WAIT_TIMEOUT;
}

namespace {

// Where the compositor's process id is kept, as a Unix path.
std::string CompositorPidFile() {
    char state[MAX_PATH] = "";
    GetEnvironmentVariableA("VELUMBRA_E2E_STATE", state, MAX_PATH);
    return std::string(state) + "/xcompmgr.pid";
}

bool FileExists(const std::string& unixPath) {
    return GetFileAttributesA(DosPath(unixPath).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file in the tests' state folder, as a Unix path.
std::string StateFile(const char* name) {
    char state[MAX_PATH] = "";
    GetEnvironmentVariableA("VELUMBRA_E2E_STATE", state, MAX_PATH);
    return std::string(state) + "/" + name;
}

void StopCompositor() {
    const std::string pidFile = CompositorPidFile();
    if (!FileExists(pidFile)) return;
    // The file is removed after the kill, and whether or not that worked, so its going tells that
    // the signal was sent, not that the compositor has ended.
    StartUnix("/bin/sh -c \"kill $(cat " + pidFile + "); rm -f " + pidFile + "\"");
    WaitFor([&] { return !FileExists(pidFile); }, 5000);
}

}  // namespace

bool HoldKeysOnScreen(const char* keys, DWORD ms, const std::function<void()>& meanwhile) {
    const std::string done = StateFile("keys-let-go");
    // A file left from an earlier call would end the wait at once, with the keys still down.
    DeleteFileA(DosPath(done).c_str());
    // One shell does it all in order, and the file comes last, so it appears only after the keys
    // are let go. The time is turned into seconds: 1500 gives "sleep 1.500".
    StartUnix(
        Format("/bin/sh -c \"/usr/bin/xdotool keydown %s; sleep %.3f; /usr/bin/xdotool keyup "
               "%s; touch %s\"",
               keys, ms / 1000.0, keys, done.c_str()));
    return WaitFor(
        [&] {
            // Runs at every poll, so many times over, and possibly before the keys are down.
            meanwhile();
            return FileExists(done);
        },
        ms + 5000);
}

Compositor::Compositor() {
    // Ends one left running and removes its file, so that the wait below sees the file of the new
    // one.
    StopCompositor();
    const std::string pidFile = CompositorPidFile();
    StartUnix("/bin/sh -c \"/usr/bin/xcompmgr >/dev/null 2>&1 & echo $! > " + pidFile + "\"");
    running_ = WaitFor([&] { return FileExists(pidFile); }, 5000);
    // Compositing begins with the next frames it draws.
    Pause(500);
}

Compositor::~Compositor() { StopCompositor(); }

namespace {

std::set<HWND> WineConsoles() {
    std::set<HWND> found;
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, "WineConsoleClass", nullptr)) != nullptr)
        found.insert(window);
    return found;
}

}  // namespace

RealConsole::RealConsole() {
    // The new console is told from the others by being absent from this set, so it must be taken
    // before the start.
    const std::set<HWND> before = WineConsoles();
    cmd.Start("C:\\windows\\system32\\cmd.exe", "", CREATE_NEW_CONSOLE);
    WaitFor(
        [&] {
            for (HWND found : WineConsoles())
                if (before.count(found) == 0) window = found;
            return window != nullptr && IsWindowVisible(window);
        },
        10000);
    // For the same reason as in StandIn: it keeps Wine from changing the window's place in the
    // order.
    if (window != nullptr)
        SetWindowLongA(window, GWL_EXSTYLE,
                       GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
}

RealConsole::~RealConsole() {
    cmd.Kill();
    // Waits until the window is really gone, so that it does not stay in front of the next test.
    if (window != nullptr) WaitFor([&] { return !IsWindow(window); }, 5000);
}

bool RealConsole::Activate() {
    if (window == nullptr) return false;
    SetForegroundWindow(window);
    return WaitFor([&] { return GetForegroundWindow() == window; }, 5000);
}

bool SaveScreenshot(const std::string& unixPath, const char* raiseTitle, DWORD* bytes) {
    const std::string file = DosPath(unixPath);
    // An old picture's steady size would otherwise pass for the new one.
    DeleteFileA(file.c_str());
    StartUnix(std::string("/usr/bin/xdotool search --name \"") + raiseTitle + "\" windowraise");
    // StartUnix does not wait, so the window gets time to come up before the picture is taken.
    Pause(500);
    StartUnix("/usr/bin/import -window root " + unixPath);
    // Written once import is done with it: its size stands still.
    DWORD last = 0;
    int steady = 0;
    const bool saved = WaitFor(
        [&] {
            Pause(100);
            WIN32_FILE_ATTRIBUTE_DATA data{};
            const DWORD size = GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data)
                                   ? data.nFileSizeLow
                                   : 0;
            // Counts looks in a row with the same size above 0, and starts over when it changes.
            // Sizes 0, 4000, 9000, 9000, 9000, 9000 count 0, 0, 0, 1, 2, 3, and the third match
            // ends the wait.
            steady = size != 0 && size == last ? steady + 1 : 0;
            last = size;
            return steady >= 3;
        },
        15000);
    if (bytes != nullptr) *bytes = last;
    return saved;
}

void ClickAt(int x, int y, bool right) {
    // The button events carry no position and act where the pointer is, so the move goes first.
    MoveMouse(x, y);
    INPUT input[2]{};
    input[0].type = INPUT_MOUSE;
    input[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    input[1] = input[0];
    input[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof input[0]);
}

// Does not wait and does not tell whether the start worked; callers look for what the command
// leaves behind. The handles are closed at once, which does not stop the process.
void StartUnix(const std::string& commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::vector<char> writable(commandLine.begin(), commandLine.end());
    writable.push_back('\0');
    if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return;
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
}

}  // namespace e2e
