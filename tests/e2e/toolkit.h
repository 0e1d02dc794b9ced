// What the end-to-end harness needs to play the user and the shell around a
// real velumbra.exe: processes, stand-in windows, waits, and a report.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace e2e {

constexpr const char kCaption[] = "VelumbraBlackWindow";

// A velumbra.exe (or helper) process of the harness's own.
class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // exe: path; arguments: the text after the program's path, in UTF-8;
    // flags: the creation flags (CREATE_NEW_CONSOLE, for instance).
    bool Start(const std::string& exe, const std::string& arguments, DWORD flags = 0);
    bool Running() const;
    // True when it ended within the limit; exitCode then holds its status.
    bool WaitExit(DWORD limitMs, DWORD* exitCode = nullptr);
    DWORD Pid() const { return info_.dwProcessId; }
    HANDLE MainThread() const { return info_.hThread; }
    DWORD MainThreadId() const { return info_.dwThreadId; }
    void Kill();

private:
    PROCESS_INFORMATION info_{};
};

// The path of velumbra.exe beside the harness, and of the harness itself.
std::string VelumbraPath();
std::string HarnessPath();
// A file in the harness's own folder.
std::string BesideHarness(const char* name);
// A Unix path as a Windows program sees it, through Wine's Z: drive.
std::string DosPath(std::string unixPath);

// Pumps the harness's own messages until the condition holds or the limit
// passes. A deadline, never a measurement.
bool WaitFor(const std::function<bool()>& condition, DWORD limitMs);
// Pumps for a while whatever happens.
void Pause(DWORD ms);

// The backdrop of the given process (0: any), found by its caption.
HWND FindBackdrop(DWORD pid = 0);
HWND WaitBackdrop(DWORD pid, DWORD limitMs);
// A top-level window with that caption of the given process (0: any).
HWND FindCaptioned(const char* caption, DWORD pid = 0);
HWND WaitCaptioned(const char* caption, DWORD pid, DWORD limitMs);

// A top-level window of the harness's own: a stand-in console, or any other;
// with extra extended styles (WS_EX_TOPMOST, for one), and a caption and a
// sizing frame unless another style is given (WS_POPUP: a film's, a game's).
class StandIn {
public:
    StandIn(const char* className, const char* caption, int x, int y, int width, int height,
            DWORD exStyle = 0, DWORD style = WS_OVERLAPPEDWINDOW);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    HWND hwnd() const { return window_; }
    // Brings it to the front and waits until it is the foreground window.
    bool Activate();

private:
    HWND window_ = nullptr;
};

// Registers the classes the stand-ins use (once).
void RegisterStandInClass(const char* className);

std::string ClassNameOf(HWND window);
// Whether upper lies somewhere above lower in z-order; and WS_EX_TOPMOST.
bool Above(HWND upper, HWND lower);
bool IsTopmost(HWND window);
bool CoversScreen(HWND window);
// Whether the window covers exactly that area; seen describes where it is.
bool Covers(HWND window, const RECT& area, std::string* seen = nullptr);
std::string Describe(const RECT& area);
COLORREF ScreenPixel(int x, int y);
// The monitors Windows knows now, in its order.
std::vector<MONITORINFO> Monitors();
// The alpha of a layered window, read from outside; -1 when it is not one,
// or when its attributes hold more than an alpha (a colour key).
int LayeredAlpha(HWND window);

// Raises an event about a window of the harness's, as Windows raises it for
// every window's moves, minimising and destruction; Wine raises none for a
// program's own SetWindowPos, ShowWindow or DestroyWindow (docs/wine.md).
void TellEvent(DWORD event, HWND window);
// Moves and sizes a window of the harness's, and says so.
void MoveAndTell(HWND window, int x, int y, int width, int height);

// Presses the keys down in order, then lets them go in reverse, as the
// keyboard sends a chord such as Ctrl+Alt+B; or the one half of that.
void PressChord(std::initializer_list<WORD> keys);
void SendChord(std::initializer_list<WORD> keys, bool down);

// Posts the shell's notification to the backdrop as the shell does.
void Notify(HWND backdrop, WPARAM code, HWND about);
UINT ShellHookMessage();

// A message box shown by the given process: its title, text and icon.
struct MessageBoxSeen {
    HWND box = nullptr;
    std::string title;
    std::string text;
    // The text with each line a warning breaks indented ("\n  ") joined
    // again to the one before it.
    std::string unbroken;
    bool informationIcon = false;
    bool warningIcon = false;
};
HWND FindMessageBox(DWORD pid);
MessageBoxSeen ReadMessageBox(HWND box);

// Per-program settings Wine reads at start (AppDefaults\velumbra.exe).
void SetWindowsVersion(const char* version);  // nullptr: remove
void SetWineDebug(const char* channels);      // for processes started after

std::string ReadWhole(const std::string& path);

// Wine's GetProcessTimes does not answer for another process, so CPU time is
// read where Linux keeps it, through Wine's Z: drive: the /proc folder of the
// process whose command line holds the program's full path and that runs
// under this harness's Wine prefix ("" when none does; the path tells this
// build's processes from another build's, the prefix this lane's from the
// other lanes'), and the
// time its threads have been on the CPU, in milliseconds.
std::string UnixProcFor(const char* program);
double CpuMs(const std::string& procDir);

// What a process holds: resident memory, and GDI objects, user objects and
// handles (Wine answers 0 for these three for another process).
struct Memory {
    double workingKb = 0;
    double peakKb = 0;
    DWORD gdi = 0;
    DWORD user = 0;
    DWORD handles = 0;
};
Memory MemoryOf(HANDLE process);

// The results, printed as a table at the end.
class Report {
public:
    explicit Report(std::string group) : group_(std::move(group)) {}
    void Check(const std::string& behaviour, bool ok, const std::string& detail = "");
    // A figure this platform cannot give: shown, counted neither as passed
    // nor as failed.
    void NotMeasurable(const std::string& behaviour, const std::string& detail = "");
    // Prints the table; returns the exit status (0 when all passed).
    int Finish() const;
    int Failures() const;

private:
    enum class Result { Passed, Failed, NotMeasurable };
    struct Row {
        std::string behaviour;
        Result result;
        std::string detail;
    };
    void Add(const std::string& behaviour, Result result, const std::string& detail);
    std::string group_;
    std::vector<Row> rows_;
};

std::string Format(const char* format, ...);

}  // namespace e2e
