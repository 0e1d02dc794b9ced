// "/class=*": what a pass reads of the window in front, and of its root
// owner, to find the window the backdrop is to lie behind.
#pragma once

#include "base/text.h"
#include "platform/class_name.h"
#include "platform/platform.h"
#include "rules/any_window.h"

namespace velumbra {

struct WindowToFollow {
    WindowHandle window = 0;
    WindowVerdict verdict = WindowVerdict::Hides;
};

// The root owner, where the window in front has one that counts, so that a
// dialog and the window it belongs to stay lit together; else the window in
// front, as it is. Its class name and whether it is minimised were read by
// the pass already; the class names read here go to names.
WindowToFollow FindWindowToFollow(Platform& os, ClassNameReader& names, WindowHandle foreground,
                                  Text className, bool minimised);

}  // namespace velumbra
