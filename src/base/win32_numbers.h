// The Win32 numbers the program passes through the seam or reads from
// messages. The Win32 implementation checks each against windows.h.
#pragma once

namespace velumbra {

// Window messages.
constexpr unsigned kWmClose = 0x0010;
constexpr unsigned kWmKeyDown = 0x0100;
constexpr unsigned kWmMouseMove = 0x0200;

// Shell notification codes, in the low 8 bits of wParam.
constexpr unsigned kShellCodeMask = 0xFF;
constexpr unsigned kHshellWindowCreated = 1;
constexpr unsigned kHshellWindowActivated = 4;

// SetWindowPos: keep size, position and activation.
constexpr unsigned kSwpNoSize = 0x0001;
constexpr unsigned kSwpNoMove = 0x0002;
constexpr unsigned kSwpNoActivate = 0x0010;

constexpr int kSwShowNoActivate = 4;
constexpr int kGwlWndProc = -4;
constexpr int kGwlExStyle = -20;
constexpr long kWsExToolWindow = 0x00000080;

// GetAncestor: the end of the chain of owners; GetWindow: the owner.
constexpr unsigned kGaRootOwner = 3;
constexpr unsigned kGwOwner = 4;

// DwmGetWindowAttribute: whether the window is cloaked (not drawn).
constexpr unsigned kDwmwaCloaked = 14;

// GetSystemMetrics: the primary screen, and the virtual screen (every
// monitor together).
constexpr int kSmCxScreen = 0;
constexpr int kSmCyScreen = 1;
constexpr int kSmXVirtualScreen = 76;
constexpr int kSmYVirtualScreen = 77;
constexpr int kSmCxVirtualScreen = 78;
constexpr int kSmCyVirtualScreen = 79;

// MonitorFromWindow: the monitor with the largest share of the window, or
// the nearest one.
constexpr unsigned kMonitorDefaultToNearest = 2;

// SendMessageTimeout: give up at once on a hung peer.
constexpr unsigned kSmtoAbortIfHung = 0x0002;

constexpr unsigned kMbIconInformation = 0x40;
constexpr unsigned kMbIconWarning = 0x30;

// SHELL32's export by ordinal 181, and what registers with it.
constexpr unsigned kShellHookOrdinal = 181;
constexpr unsigned kShellHookOrdinalRegister = 1;

}  // namespace velumbra
