// What the groups share: the desk of stand-in windows, a velumbra.exe of the
// harness's own, and the checks and waits that several groups use.
#pragma once

#include <functional>
#include <string>

#include "toolkit.h"

namespace e2e {

constexpr DWORD kStartLimit = 5000;
constexpr DWORD kTick = 1000;
// Velumbra's bounded wait for a running instance that does not answer.
constexpr DWORD kCloseRequestLimit = 5000;
// Velumbra's start-up lock, and how long a start waits for it.
constexpr const char kStartupLockName[] = "VelumbraStartupLock";
constexpr DWORD kStartupLockLimit = 5000;
// Arrangements that a tick, Wine or a loaded machine may undo are tried this
// often before a row fails.
constexpr int kAttempts = 8;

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

    // True once its backdrop window exists.
    bool Start(const std::string& arguments = "");
    bool Visible() const { return backdrop != nullptr && IsWindowVisible(backdrop) != 0; }
    // Asks for a tracking pass at once, as any WM_KEYDOWN does.
    void Pass(WPARAM key = 0) const { PostMessageA(backdrop, WM_KEYDOWN, key, 0); }
    bool WaitVisible(bool visible, DWORD limitMs) const {
        return backdrop != nullptr && WaitFor([&] { return Visible() == visible; }, limitMs);
    }
    bool Close(DWORD* exitCode = nullptr);
};

// A later start with line, to its end: its exit status, 99 where it did
// not end within the limit; boxText takes what a box of its said, which is
// dismissed.
DWORD LaterStart(const std::string& line, std::string* boxText = nullptr);

// What a later start's command carries, as the protocol between instances
// has it: WM_COPYDATA to the backdrop, tagged, the line zero-terminated.
constexpr ULONG_PTR kCommandTag = 0x566C6D01;
// Sends bytes as a command would; the answer's exit status (its low byte),
// or -1 where none came or it is none of the protocol's.
int SendCommandBytes(HWND backdrop, const void* bytes, DWORD size, ULONG_PTR tag = kCommandTag);

// Starts it; a start that fails is a failed row of its own.
bool StartedOrReported(Report& report, Velumbra& velumbra, const std::string& arguments = "",
                       const std::string& what = "velumbra starts");

bool BehindAndCovering(HWND console, HWND backdrop);

// Lets a tick of the timer show the backdrop behind the console, and returns
// when it came (0 when it did not): the next tick is due about a second
// later, so anything that happens well before then was not the timer's doing.
DWORD SyncToTick(Desk& desk, Velumbra& velumbra);
// Milliseconds left before the tick after the one at tick; negative once due.
long BeforeNextTick(DWORD tick);

// Tries an arrangement up to kAttempts times; the attempts it took, 0 when
// none succeeded.
int Arrange(const std::function<bool()>& attempt);

// The console in front and the backdrop shown behind it, and whatever also
// waits for where given; arranged again while that fails (Wine hands the
// activation on with no window in front for a moment). False after every
// attempt.
bool ShownBehindConsole(Desk& desk, Velumbra& velumbra,
                        const std::function<bool()>& also = nullptr);

// ...directly behind it and covering the screen.
bool ShownBehind(Desk& desk, Velumbra& velumbra);

// Whether another program can have the key (Ctrl+Alt and the letter) now.
bool KeyFree(UINT letter);

// Lit at the point: cut out of the backdrop's window region there. Read
// from the region, not the screen: Wine leaves a window it once raised
// above a window shown later on the X screen, whatever their z-order.
bool CutAt(HWND backdrop, int x, int y);
// Waits until the point is lit or covered, as asked; seen says which it was.
bool WaitLit(HWND backdrop, int x, int y, bool lit, std::string* seen, DWORD limitMs = 2500);

void MoveMouse(int x, int y);
bool MakeForeground(HWND window);

// Sees the program's own painting, which a screen read alone cannot (a new
// window's surface under Wine is black, painted or not, and paint from
// another process goes to the screen, not to that surface): a hook in the
// program's thread paints its corner over in another colour, then the
// harness asks it to repaint and waits for the expected colour to come back.
bool RepaintsWith(const Velumbra& velumbra, COLORREF expected, std::string* detail);

bool BoxEverShown(Program& program, DWORD limitMs);

// A box of a start, read once it shows; dismissed when this goes.
struct Box {
    HWND window = nullptr;
    MessageBoxSeen seen;
    explicit Box(const Program& program);
    ~Box();
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
};

// While a box of its start is open, the backdrop follows the console: shown
// below it, and hidden with the other window in front.
bool FollowsWhileTheBoxIsOpen(Desk& desk, Velumbra& velumbra);

// Once its load is done: the window answers a message only from its message
// loop, or a box's.
bool Loaded(const Velumbra& velumbra);

// Wine's standard error, which the test runner sends to VELUMBRA_WINE_STDERR.
std::string ReadWineLog();

// Shown directly behind the console in front, covering the screen, and
// hidden again with the other window in front.
bool TracksCorrectly(Velumbra& velumbra, StandIn& console, StandIn& other);
bool TracksCorrectly(Desk& desk, Velumbra& velumbra);

// A group starts with no backdrop on the desk: one left by a group that was
// stopped part-way (a timeout kills the harness, not its children) is closed.
void ClearDesk();

// A window of the given class in a helper process of its own (class names
// are atoms, and atoms ignore case: a class is only itself where no other
// spelling of it exists in the session), brought to the front.
struct HelperInFront {
    Program process;
    HWND window = nullptr;
    bool inFront = false;   // it came to the front within the limit
    std::string className;  // as read back

    explicit HelperInFront(const std::string& windowClass);
    ~HelperInFront();
    HelperInFront(const HelperInFront&) = delete;
    HelperInFront& operator=(const HelperInFront&) = delete;
};

// An application window in a process of its own, found by its caption, in
// front once made; with a dialog it owns in front of it, when asked. One
// that closes itself destroys its window when asked to close, as a program
// whose own code closes its window does, and its process lives on a while.
struct App {
    enum class Kind { Plain, WithDialog, ClosesItself };
    Program process;
    HWND window = nullptr;
    HWND dialog = nullptr;  // the dialog it owns, when asked for one

    App(const char* className, const char* caption, int x, int y, Kind kind = Kind::Plain,
        DWORD exStyle = 0);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    // The window in front: the dialog where there is one.
    HWND Front() const { return dialog != nullptr ? dialog : window; }
    bool Activate() const { return Front() != nullptr && MakeForeground(Front()); }
};

// True while another process holds the start-up lock.
bool StartupLockHeld();

// Starts a Unix program (Wine starts one from a Unix path). Its end cannot
// be waited for, nor its status read: callers wait for its effect.
void StartUnix(const std::string& commandLine);

// Holds keys down on the X screen for a time, as a person does, so that the
// X server repeats the last one as a keyboard does (xdotool keydown, then
// keyup), meanwhile running between looks; true once they are let go.
bool HoldKeysOnScreen(const char* keys, DWORD ms, const std::function<void()>& meanwhile);

// A compositing manager (xcompmgr) on the test screen while it lives: only
// with one does X blend a translucent window with what lies under it. One
// that a stopped group left behind is ended first.
class Compositor {
public:
    Compositor();
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;
    bool Running() const { return running_; }

private:
    bool running_ = false;
};

// Wine's own console, opened for cmd.exe by a process of the harness's: a
// console window nobody here wrote, of class "WineConsoleClass". It is kept
// out of Wine's z-order re-sync with the X stacking, as the stand-ins are, so
// that the window below it is the one the program put there (the window
// itself, its class and its process are untouched).
struct RealConsole {
    Program cmd;
    HWND window = nullptr;  // null when it never opened

    RealConsole();
    ~RealConsole();
    RealConsole(const RealConsole&) = delete;
    RealConsole& operator=(const RealConsole&) = delete;
    // Brings it to the front and waits until it is the foreground window.
    bool Activate();
};

// Saves the X screen as a PNG at unixPath, the window captioned raiseTitle
// raised first (on the X screen Wine draws the backdrop above the window it
// lies behind); true once the file is written whole.
bool SaveScreenshot(const std::string& unixPath, const char* raiseTitle, DWORD* bytes);

// Clicks the left mouse button (or the right) at a point of the screen.
void ClickAt(int x, int y, bool right = false);

}  // namespace e2e
