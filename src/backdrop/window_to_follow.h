// What a pass reads of the window in front, and under "/class=*" of its
// root owner, to find the window the backdrop is to lie behind: the one
// place that asks the rule of what counts.
#pragma once

#include "base/text.h"
#include "platform/class_name.h"
#include "platform/other_windows.h"
#include "platform/program_name.h"
#include "rules/desk/window_verdict.h"
#include "rules/line/options.h"

namespace velumbra {

struct WindowToFollow {
    WindowHandle window = kNoWindow;
    WindowVerdict verdict = WindowVerdict::HidesBackdrop;
};

// The readers a pass holds at once, each for its own window: what one reads
// stays good while another reads.
struct WindowReaders {
    ProgramNameReader frontProgram;
    ClassNameReader ownerClass;
    ProgramNameReader ownerProgram;
};

// The window in front as the rule judges it; under "/class=*" its root owner
// instead, where the window in front has one that counts, so that a dialog
// and the window it belongs to stay lit together. The class name of the
// window in front and whether it is minimised were read by the pass
// already; a program's name is read only where a list names a program.
WindowToFollow FindWindowToFollow(OtherWindows& windows, WindowHandle backdrop,
                                  const Settings& settings, WindowHandle foreground, Text className,
                                  bool minimised, WindowReaders& readers);

}  // namespace velumbra
