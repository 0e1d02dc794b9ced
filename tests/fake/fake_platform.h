// A recording stand-in for the seam in its three parts: the backdrop's own
// window, the other windows, and the program's run. Every call is written to
// calls as one line of text, so tests read as the sequence of operations the
// program made. It plays the window's own code as far as the program sees
// it: events reach the program only while they would on Windows.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "handles_by_number.h"
#include "platform/platform.h"

namespace velumbra {

class FakePlatform final : public OwnWindow,
                           public OtherWindows,
                           public ProgramRun,
                           public TrayArea {
public:
    FakePlatform() = default;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // The seam the program is handed.
    Platform platform() { return Platform{*this, *this, *this, *this}; }

    // What the fake answers.
    std::string commandLine;
    WindowHandle foreground = kNoWindow;
    std::map<WindowHandle, std::string> classNames;
    std::map<WindowHandle, bool> iconic;
    // The window a caption finds; a class finds it where classNames holds it.
    WindowHandle foundWindow = kNoWindow;
    bool sendHandled = true;
    bool peerStillThere = false;  // WindowExists of the found window after a failed send
    bool createSucceeds = true;
    bool colourAccepted = true;
    std::int32_t majorVersion = 6;  // 0: the query failed
    std::int32_t minorVersion = 1;
    std::int32_t buildNumber = 7601;
    bool registerShellHookWindowFound = true;
    bool ordinal181Found = true;
    WindowHandle backdropWindow = Window(0x100);
    bool backdropVisible = false;
    ScreenArea primaryScreen{};
    ScreenArea virtualScreen{};
    std::vector<ScreenArea> monitors;  // none: a system of major version 4
    std::map<WindowHandle, ScreenArea> windowAreas;
    std::map<WindowHandle, std::string> programPaths;  // none: its process cannot be read
    bool imagePathFound = true;  // false: a system before Vista, read through its modules
    KernelHandle lockHandle = Kernel(0x44);  // none: the lock cannot be made
    WaitResult lockWait = WaitResult::Signalled;
    int messageLoopStatus = 0;
    unsigned tickCount = 1000;
    bool layeredWindows = true;  // false: a system without SetLayeredWindowAttributes
    int backdropAlpha = -1;      // -1: not layered
    std::map<WindowHandle, bool> toolWindows;
    std::map<WindowHandle, bool> topmost;
    std::map<unsigned, bool> keysDown;
    std::map<WindowHandle, WindowHandle> owners;
    std::map<WindowHandle, bool> desktops{{Window(0x10), true}, {Window(0x11), true}};
    bool getAncestorFound = true;
    bool dwmapiFound = true;
    std::map<WindowHandle, bool> cloaked;
    std::map<WindowHandle, bool> framed;  // with a caption or a sizing frame
    // "/group": each window's process (none: 0, which no other shares), and
    // the windows from the top of the z-order, each hidden or not.
    std::map<WindowHandle, unsigned> processes;
    std::vector<WindowHandle> zOrder;
    std::map<WindowHandle, bool> hidden;
    int userNotificationState = 0;       // SHQueryUserNotificationState's answer; 0: missing
    bool hotKeyTaken = false;            // another program holds every key
    bool noRepeatRefused = false;        // a system before Windows 7
    std::map<unsigned, bool> keysTaken;  // another program holds this virtual key
    bool trayTaken = true;               // the shell takes the icon
    bool capturesExcludable = true;      // SetWindowDisplayAffinity takes WDA_EXCLUDEFROMCAPTURE
    TrayCommand menuChoice = TrayCommand::None;  // what the user chooses in the icon's menu
    // A window that comes to the front while the menu is open, at its tick
    // (none: the menu keeps the activation).
    WindowHandle frontWhileMenuOpen = kNoWindow;
    // A tick comes while the menu is open (false: the system closes the menu
    // first, as a click on another window does).
    bool tickWhileMenuOpen = true;
    // A command sent: answered by the running one's events where there is
    // one, else as these say.
    BackdropEvents* commandPeer = nullptr;
    bool commandAnswered = true;
    long commandAnswer = 0;

    // What the program did.
    std::vector<std::string> calls;
    std::vector<std::int32_t> colours;
    BackdropEvents* events = nullptr;
    bool listening = false;                    // the window listens to the shell
    bool windowEventsFound = true;             // the system has SetWinEventHook
    bool windowEvents = false;                 // the window listens to events about other windows
    std::vector<ProcessId> followedProcesses;  // ...of these programs' windows
    bool rawInputFound = true;                 // the system has raw input (Windows XP on)
    bool watchingKeys = false;                 // the window watches the keyboard's raw input
    bool trayShown = false;                    // the icon is in the notification area
    bool menuClosed = false;                   // the program closed the icon's menu
    std::string trayTip;
    // The keys the program holds, by id: the modifiers (without "no repeat")
    // and the virtual key.
    std::map<unsigned, std::pair<unsigned, unsigned>> keysHeld;

    // Lines of calls that begin with one of the given prefixes.
    std::vector<std::string> CallsStartingWith(const std::vector<std::string>& prefixes) const;
    std::size_t CountOf(const std::string& prefix) const;

    // As the window's code raises them: a shell notification and a mouse
    // movement reach the program only while the window listens to the
    // shell, which a close request ends before it is raised.
    void DeliverShellNotification(MessageParam code, WindowHandle about);
    void DeliverMouseMove();
    // A key let go, as raw input: only while the window watches it.
    void DeliverKeyUp(unsigned virtualKey);
    // An event about another window: only while the window listens to them.
    void DeliverWindowChanged(WindowHandle window, WindowChange change = WindowChange::Moved);
    void DeliverClose();
    // A later start's command, as the protocol carries the line; the answer.
    long DeliverCommand(const std::string& line);
    // The icon clicked, its menu asked for, the taskbar made anew: only
    // while it is shown. Sent by another program, whether shown or not.
    void DeliverTrayClick();
    void DeliverTrayMenu();
    void SendTrayClick();
    void SendTrayMenu();
    void DeliverTaskbarCreated();

    // OwnWindow
    bool Create(BackdropEvents& backdropEvents) override;
    WindowHandle Handle() override;
    bool IsVisible() override;
    void PlaceBehind(WindowHandle window) override;
    void PlaceAtTopOfOrdinaryWindows() override;
    void ShowWithoutActivation() override;
    void Hide() override;
    void Fit(const CoverShape& shape) override;
    bool SetColour(std::int32_t colour) override;
    bool MakeLayered(bool clickThrough, std::uint8_t alpha) override;
    void SetAlpha(std::uint8_t alpha) override;
    void MakeOpaque() override;
    bool KeepOutOfCaptures(bool keep) override;
    void RequestTracking() override;
    void RequestClose() override;
    void StartTimer(WindowTimerId timer, unsigned intervalMs) override;
    void StopTimer(WindowTimerId timer) override;
    bool ListenToShell(ShellRegistration registration) override;
    bool FollowWindowsOf(const ProcessId* processes, int count) override;
    bool WatchKeyReleases(bool watch) override;
    void GiveActivationTo(WindowHandle window) override;

    // OtherWindows
    WindowHandle Foreground() override;
    int ClassName(WindowHandle window, char* buffer, int bufferSize) override;
    bool IsMinimised(WindowHandle window) override;
    bool IsToolWindow(WindowHandle window) override;
    bool IsTopmost(WindowHandle window) override;
    bool IsCloaked(WindowHandle window) override;
    bool IsDesktop(WindowHandle window) override;
    bool RootOwner(WindowHandle window, WindowHandle& root) override;
    WindowHandle Owner(WindowHandle window) override;
    int ProgramPath(WindowHandle window, PathWay way, char* buffer, int bufferSize) override;
    ProcessId ProcessOf(WindowHandle window) override;
    int WindowsOfProcess(ProcessId process, WindowHandle* found, int most) override;
    int UserNotificationState() override;
    bool IsFramed(WindowHandle window) override;
    bool WindowArea(WindowHandle window, ScreenArea& area) override;
    WindowLook LookAt(WindowHandle window, ScreenArea& area) override;
    ScreenArea PrimaryScreen() override;
    ScreenArea VirtualScreen() override;
    int Monitors(ScreenArea* areas, int most) override;
    // A to Z, and for the plumbing's sake the Latin-1 letters of UTF-8 (as
    // "ê" and "Ê"), letter case aside.
    bool Same(Text a, Text b) override;

    // ProgramRun
    const char* CommandLine() override;
    SystemVersion Version() override;
    unsigned TickCount() override;
    KernelHandle OpenLock(const char* name) override;
    WaitResult WaitForLock(KernelHandle lock, unsigned timeoutMs) override;
    void LetGoOfLock(KernelHandle lock) override;
    void CloseLock(KernelHandle lock) override;
    WindowHandle FindWindowOf(const char* className, const char* caption) override;
    bool SendCloseRequest(WindowHandle window, unsigned timeoutMs) override;
    bool SendCommand(WindowHandle window, Text line, unsigned long tag, unsigned timeoutMs,
                     long& answer) override;
    bool WindowExists(WindowHandle window) override;
    void ShowBox(const char* text, const char* title, BoxIcon icon) override;
    bool RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                        unsigned virtualKey) override;
    void UnregisterHotKey(WindowHandle window, unsigned id) override;
    bool IsKeyDown(unsigned virtualKey) override;
    int RunMessageLoop() override;

    // TrayArea, recorded as ShowTrayIcon, SetTrayTip, RemoveTrayIcon,
    // ShowTrayMenu, TrayMenuLeft and CloseTrayMenu.
    bool ShowIcon(TrayRecord record, const char* tip) override;
    void SetTip(const char* tip) override;
    void RemoveIcon() override;
    TrayCommand ShowMenu(const char* pauseItem) override;
    bool MenuLeft() override;
    void CloseMenu() override;

private:
    void Record(const std::string& line) { calls.push_back(line); }
};

// Hex text of a number, as the fake writes handles and flags.
std::string Hex(std::uint64_t value);
inline std::string Hex(WindowHandle window) { return Hex(static_cast<std::uint64_t>(window)); }
inline std::string Hex(KernelHandle object) { return Hex(static_cast<std::uint64_t>(object)); }

// An area as the fake writes it: left,top,width,height.
std::string AreaText(const ScreenArea& area);

}  // namespace velumbra
