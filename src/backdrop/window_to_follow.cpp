#include "backdrop/window_to_follow.h"

namespace velumbra {

namespace {

// No chain of owners is longer; a longer one is taken as ending there.
constexpr int kLongestOwnerChain = 64;

// What the rule needs; what only "/class=*" asks about is read only then.
WindowFacts ReadFacts(OtherWindows& windows, WindowHandle backdrop, const Settings& settings,
                      WindowHandle window, Text className, bool minimised,
                      ProgramNameReader& program) {
    WindowFacts facts;
    facts.window = window;
    facts.className = className;
    facts.minimised = minimised;
    facts.nameCase = &windows;
    if (window == kNoWindow) return facts;
    if (NeedsProgramName(settings)) facts.programName = program.Read(windows, window);
    if (!settings.classes.anyWindow) return facts;
    facts.toolWindow = windows.IsToolWindow(window);
    facts.cloaked = windows.IsCloaked(window);
    facts.desktop = windows.IsDesktop(window);
    facts.backdrop = window == backdrop;
    return facts;
}

// The end of the window's chain of owners; the window itself when it has
// none. Where GetAncestor is missing, the owners are followed one by one.
WindowHandle RootOwner(OtherWindows& windows, WindowHandle window) {
    if (window == kNoWindow) return kNoWindow;
    WindowHandle root = kNoWindow;
    if (windows.RootOwner(window, root)) return root != kNoWindow ? root : window;
    root = window;
    for (int step = 0; step < kLongestOwnerChain; ++step) {
        const WindowHandle owner = windows.Owner(root);
        if (owner == kNoWindow) break;
        root = owner;
    }
    return root;
}

}  // namespace

WindowToFollow FindWindowToFollow(OtherWindows& windows, WindowHandle backdrop,
                                  const Settings& settings, WindowHandle foreground, Text className,
                                  bool minimised, WindowReaders& readers) {
    WindowToFollow found;
    found.window = foreground;
    found.verdict = JudgeWindow(settings, ReadFacts(windows, backdrop, settings, foreground,
                                                    className, minimised, readers.frontProgram));
    if (!settings.classes.anyWindow) return found;
    const WindowHandle root = RootOwner(windows, foreground);
    if (root == foreground) return found;
    const Text rootClass = readers.ownerClass.Read(windows, root);
    const WindowFacts rootFacts = ReadFacts(windows, backdrop, settings, root, rootClass,
                                            windows.IsMinimised(root), readers.ownerProgram);
    if (JudgeWindow(settings, rootFacts) == WindowVerdict::Counts) {
        found.window = root;
        found.verdict = WindowVerdict::Counts;
    }
    return found;
}

}  // namespace velumbra
