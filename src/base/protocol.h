// What other processes see of Velumbra: the protocol between its instances,
// and what the shell and callers rely on. Each of these is relied on by a
// program that is not this build; never change any of them.
#pragma once

namespace velumbra {

// The backdrop's caption: a later start finds the running instance by it,
// with the backdrop's class first and, where none has that class, with none
// (FindWindowA with no class), as an instance of another build may have
// another class.
constexpr const char kBackdropCaption[] = "VelumbraBlackWindow";

// A window with that caption whose class name holds this (in this
// capitalisation) is not a running instance, and a later start runs as usual.
constexpr const char kNotInstanceMarker[] = "Main";

// The backdrop's window class: holds no "Main", or no later start would
// count it as a running instance. A later start looks for it first.
constexpr const char kBackdropClassName[] = "VelumbraBackdrop";

// The start-up lock, a named mutex: starts at the same moment take turns on
// it, so that only one of them loads a backdrop. A plain name: it works on
// every system, and on today's it is local to the log-on session.
constexpr const char kStartupLockName[] = "VelumbraStartupLock";

// The registered message under which the shell reports top-level windows.
constexpr const char kShellHookMessageName[] = "SHELLHOOK";

// A tracking request: a WM_KEYDOWN to the backdrop, whatever its key and
// lParam, from Velumbra's own hook, a key pressed on the backdrop, or any
// other process, runs a tracking pass.
constexpr unsigned kTrackingRequestMessage = 0x0100;  // WM_KEYDOWN
constexpr unsigned kTrackingRequestKey = 0;           // nothing reads it
constexpr unsigned kTrackingRequestLParam = 0;

// A close request: a later start with "/r", "/rs" or "/rh" sends WM_CLOSE
// to the running backdrop, which always grants it.
constexpr unsigned kCloseRequestMessage = 0x0010;  // WM_CLOSE

// Every box is titled with the program's title.
constexpr const char kProgramTitle[] = "Velumbra";
// What "/r" says once the running instance has closed.
constexpr const char kReportText[] = "Previous instance removed";

// Exit statuses, which batch files and scripts read.
constexpr int kExitOk = 0;               // also after "/?"
constexpr int kExitStartFailed = 1;      // the backdrop's window could not be made
constexpr int kExitNoneToClose = 1;      // "/close" found none running
constexpr int kExitPeerDidNotClose = 2;  // "/r" found a running one that did not close

}  // namespace velumbra
