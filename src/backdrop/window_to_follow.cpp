#include "backdrop/window_to_follow.h"

#include "base/win32_numbers.h"

namespace velumbra {

namespace {

// No chain of owners is longer; a longer one is taken as ending there.
constexpr int kLongestOwnerChain = 64;

WindowFacts ReadFacts(Platform& os, WindowHandle window, Text className, bool minimised) {
    WindowFacts facts;
    facts.window = window;
    if (window == 0) return facts;
    facts.className = className;
    facts.minimised = minimised;
    facts.toolWindow = (os.GetWindowLongA(window, kGwlExStyle) & kWsExToolWindow) != 0;
    std::uint32_t cloaked = 0;
    facts.cloaked = os.DwmGetWindowAttribute(window, kDwmwaCloaked, cloaked) && cloaked != 0;
    facts.desktop = window == os.GetShellWindow() || window == os.GetDesktopWindow();
    facts.backdrop = window == os.BackdropWindow();
    return facts;
}

// The end of the window's chain of owners; the window itself when it has
// none. Where GetAncestor is missing, the owners are followed one by one.
WindowHandle RootOwner(Platform& os, WindowHandle window) {
    if (window == 0) return 0;
    WindowHandle root = 0;
    if (os.GetAncestor(window, kGaRootOwner, root)) return root != 0 ? root : window;
    root = window;
    for (int step = 0; step < kLongestOwnerChain; ++step) {
        const WindowHandle owner = os.GetWindow(root, kGwOwner);
        if (owner == 0) break;
        root = owner;
    }
    return root;
}

}  // namespace

WindowToFollow FindWindowToFollow(Platform& os, ClassNameReader& names, WindowHandle foreground,
                                  Text className, bool minimised) {
    WindowToFollow found;
    found.window = foreground;
    found.verdict = JudgeWindow(ReadFacts(os, foreground, className, minimised));
    const WindowHandle root = RootOwner(os, foreground);
    if (root == foreground) return found;
    const Text rootClass = names.Read(os, root);
    if (JudgeWindow(ReadFacts(os, root, rootClass, os.IsIconic(root))) == WindowVerdict::Counts) {
        found.window = root;
        found.verdict = WindowVerdict::Counts;
    }
    return found;
}

}  // namespace velumbra
