// What other processes see of Velumbra: the protocol between its instances,
// and what the shell and callers rely on. Each of these is relied on by a
// program that is not this build; never change any of them.
#pragma once

namespace velumbra {

// The backdrop's caption: a later start finds the running instance by it,
// with the backdrop's class first and, where none has that class, with none
// (FindWindowA with no class), as an instance of another build may have
// another class.
inline constexpr char kBackdropCaption[] = "VelumbraBlackWindow";

// A window with that caption whose class name holds this (in this
// capitalisation) is not a running instance, and a later start runs as usual.
inline constexpr char kNotInstanceMarker[] = "Main";

// The backdrop's window class: holds no "Main", or no later start would
// count it as a running instance. A later start looks for it first.
inline constexpr char kBackdropClassName[] = "VelumbraBackdrop";

// The start-up lock, a named mutex: starts at the same moment take turns on
// it, so that only one of them loads a backdrop. A plain name: it works on
// every system, and on today's it is local to the log-on session.
inline constexpr char kStartupLockName[] = "VelumbraStartupLock";

// The registered message under which the shell reports top-level windows.
inline constexpr char kShellHookMessageName[] = "SHELLHOOK";

// A tracking request: a WM_KEYDOWN to the backdrop, whatever its key and
// lParam, from Velumbra's own hook, a key pressed on the backdrop, or any
// other process, runs a tracking pass.
constexpr unsigned kTrackingRequestMessage = 0x0100;  // WM_KEYDOWN
constexpr unsigned kTrackingRequestKey = 0;           // nothing reads it
constexpr unsigned kTrackingRequestLParam = 0;

// A close request: a later start with "/r", "/rs" or "/rh" sends WM_CLOSE
// to the running backdrop, which always grants it.
constexpr unsigned kCloseRequestMessage = 0x0010;  // WM_CLOSE

// How long a later start waits for the running instance to answer a close
// request or a command.
constexpr unsigned kAnswerTimeoutMs = 5000;

// A command: a later start with "/set", "/pause", "/resume" or "/toggle"
// sends WM_COPYDATA to the running backdrop, its COPYDATASTRUCT's dwData
// the tag below and its data the start's argument text, zero-terminated
// (cbData counts the terminator), which the running one reads as a start's.
// The tag names this protocol and its version: version 2 carries the line
// in the system's own text for programs (UTF-8 on Windows NT, the ANSI code
// page on Windows 95 and 98); version 1 a line of ASCII, which reads the
// same in both and which every Velumbra takes: a start sends a line of ASCII
// under it, any other under version 2. A later version sends another
// tag, which this build refuses. Windows keeps WM_COPYDATA from a process
// of a lower integrity level out (UIPI), and Velumbra never lets one in:
// only what may close it may change it.
constexpr unsigned kCommandMessage = 0x004A;             // WM_COPYDATA
constexpr unsigned long kCommandTag = 0x566C6D02u;       // "Vlm", version 2
constexpr unsigned long kAsciiCommandTag = 0x566C6D01u;  // "Vlm", version 1
// The answer: kCommandAnswered with the exit status in the low byte and what
// could not be had in the next (CommandProblem, rules/line/command_message.h).
// Any other answer, such as the 0 of a window that does not know the message
// (an older Velumbra), is none of this protocol.
constexpr long kCommandAnswered = 0x566C0000L;
constexpr long kCommandAnswerTagMask = 0x7FFF0000L;

// Every box is titled with the program's title.
inline constexpr char kProgramTitle[] = "Velumbra";
// What "/r" says once the running instance has closed.
inline constexpr char kReportText[] = "Previous instance removed";

// Exit statuses, which batch files and scripts read.
constexpr int kExitOk = 0;               // also after "/?"; a command taken
constexpr int kExitStartFailed = 1;      // the backdrop's window could not be made
constexpr int kExitNoneToClose = 1;      // "/close" or a command found none running
constexpr int kExitPeerDidNotClose = 2;  // "/r" found a running one that did not close
constexpr int kExitNoAnswer = 2;         // a command found one that did not answer
constexpr int kExitLineRefused = 3;      // a command whose line has a problem: nothing changed
constexpr int kExitOlderPeer = 4;        // a command to a Velumbra that does not take one

}  // namespace velumbra
