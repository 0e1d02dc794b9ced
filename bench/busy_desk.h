// The desks the benchmark raises events on, each run as a process of its
// own (velumbra_bench.exe --busy-desk, --group-program): another program's
// windows at work, raising the system's events as Windows raises them
// (Wine raises none for a program's own moves, so each is told with
// NotifyWinEvent, as Windows does itself).
#pragma once

namespace bench {

// The busy desk: 20 windows moving at 60 Hz, an animation of a child
// window, a caret and the cursor moving in them, until it is closed (a
// WM_CLOSE to the window captioned kBusyDeskCaption).
constexpr const char* kBusyDeskCaption = "Busy desk 0";
int RunBusyDesk();

// A program at work behind a console of its own: its "console" and one
// more window of it that moves at 60 Hz, until it is closed (WM_CLOSE to
// the console). A WM_APP to the console brings it to the front.
constexpr const char* kGroupConsoleCaption = "Group console";
constexpr const char* kGroupWindowCaption = "Group window";
int RunGroupProgram();

}  // namespace bench
