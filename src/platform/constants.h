// Every message number, flag and text the program uses, in one place.
#pragma once

namespace velumbra {

// Window messages.
constexpr unsigned kWmClose = 0x0010;
constexpr unsigned kWmKeyDown = 0x0100;
constexpr unsigned kWmMouseMove = 0x0200;

// Shell notification codes (low 8 bits of wParam).
constexpr unsigned kShellCodeMask = 0xFF;
constexpr unsigned kHshellWindowCreated = 1;
constexpr unsigned kHshellWindowActivated = 4;

// SetWindowPos flags: keep size, position and activation.
constexpr unsigned kSwpNoSize = 0x0001;
constexpr unsigned kSwpNoMove = 0x0002;
constexpr unsigned kSwpNoActivate = 0x0010;
constexpr unsigned kPlaceBehindFlags = kSwpNoSize | kSwpNoMove | kSwpNoActivate;  // 0x0013

constexpr int kSwShowNoActivate = 4;
constexpr int kGwlWndProc = -4;

// The virtual screen, every monitor together (GetSystemMetrics).
constexpr int kSmXVirtualScreen = 76;
constexpr int kSmYVirtualScreen = 77;
constexpr int kSmCxVirtualScreen = 78;
constexpr int kSmCyVirtualScreen = 79;
// MonitorFromWindow: the monitor with the largest share of the window, or the
// nearest one.
constexpr unsigned kMonitorDefaultToNearest = 2;

// SendMessageTimeout: give up at once on a hung peer, else after the limit.
constexpr unsigned kSmtoAbortIfHung = 0x0002;
constexpr unsigned kCloseRequestTimeoutMs = 5000;

constexpr unsigned kMbIconInformation = 0x40;

// The start-up lock that keeps Velumbra's own starts apart. A plain name: it
// works on every system, and on today's it is local to the log-on session.
constexpr const char kStartupLockName[] = "VelumbraStartupLock";
constexpr unsigned kStartupLockTimeoutMs = 5000;

// What "/?" shows, titled with the program's title.
constexpr const char kHelpText[] =
    "Velumbra paints the screen behind the console window in front.\n"
    "\n"
    "velumbra\t\tstart; nothing happens when it already runs\n"
    "/r\t\tclose the running Velumbra and say so\n"
    "/rs or /rh\tclose the running Velumbra silently\n"
    "/terminals\talso count Windows Terminal, mintty, ConEmu, WezTerm,\n"
    "\t\tPuTTY, Tera Term and Wine's console as consoles\n"
    "/class=A,B\talso count windows of these classes as consoles\n"
    "/monitor=console\tcover the console's monitor, not the primary one\n"
    "/monitor=all\tcover every monitor\n"
    "/color=BBGGRR\tthe colour in hexadecimal, black if none; put it last\n"
    "/?\t\tshow this list";

// The key code carried by a posted tracking request; nothing reads it.
constexpr unsigned kTrackingRequestKey = 0;
constexpr unsigned kTrackingRequestLParam = 0;

// Arguments of SHELL32's export by ordinal 181 (register for notifications).
constexpr unsigned kShellHookOrdinal = 181;
constexpr unsigned kShellHookOrdinalRegister = 1;

constexpr unsigned kOsVersionRecordSize = 148;
constexpr int kFirstVersionWithShellHookWindow = 5;

// Texts.
constexpr const char kProgramTitle[] = "Velumbra";
constexpr const char kBackdropCaption[] = "VelumbraBlackWindow";
constexpr const char kBackdropClassName[] = "VelumbraBackdrop";
constexpr const char kNotInstanceMarker[] = "Main";
constexpr const char kReportText[] = "Previous instance removed";
constexpr const char kSwitchRemove[] = "/r";
constexpr const char kSwitchRemoveSilent[] = "/rs";
constexpr const char kSwitchRemoveHidden[] = "/rh";
constexpr const char kColourOption[] = "/color=";
constexpr const char kSwitchHelp[] = "/?";
constexpr const char kSwitchTerminals[] = "/terminals";
constexpr const char kClassOption[] = "/class=";
constexpr char kClassNameSeparator = ',';
constexpr const char kMonitorOption[] = "/monitor=";
constexpr const char kMonitorConsole[] = "console";
constexpr const char kMonitorAll[] = "all";
constexpr const char kShellHookMessageName[] = "SHELLHOOK";
constexpr const char kConsoleClass[] = "ConsoleWindowClass";
constexpr const char kDosBoxClass[] = "tty";

// The window classes of today's terminals, which count as consoles with
// "/terminals"; compared exactly, like the two above.
constexpr const char* kKnownTerminalClasses[] = {
    "CASCADIA_HOSTING_WINDOW_CLASS",  // Windows Terminal
    "mintty",                         // mintty: Git Bash, MSYS2, Cygwin
    "VirtualConsoleClass",            // ConEmu, Cmder
    "org.wezfurlong.wezterm",         // WezTerm
    "PuTTY",                          // PuTTY
    "VTWin32",                        // Tera Term
    "WineConsoleClass",               // Wine's own console
};

// No window class has a longer name, so a longer "/class=" name never matches.
constexpr unsigned kLongestClassName = 256;
constexpr const char kShellLibrary[] = "shell32.dll";
constexpr const char kUserLibrary[] = "user32.dll";
constexpr const char kRegisterShellHookWindowName[] = "RegisterShellHookWindow";
constexpr const char kMonitorFromWindowName[] = "MonitorFromWindow";
constexpr const char kGetMonitorInfoName[] = "GetMonitorInfoA";

// Backdrop window before its first show: 4680 x 3150 twips at 96 dpi.
constexpr int kInitialWidth = 312;
constexpr int kInitialHeight = 210;
constexpr unsigned kTimerId = 1;
constexpr unsigned kTimerIntervalMs = 1000;

// System colours: 0x800000nn names system colour nn.
constexpr unsigned kSystemColourFlag = 0x80000000u;
constexpr unsigned kHighestSystemColourIndex = 30;  // COLOR_MENUBAR

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitStartFailed = 1;
constexpr int kExitPeerDidNotClose = 2;

}  // namespace velumbra
