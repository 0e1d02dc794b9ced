#include "parts/group_windows.h"

#include "rules/desk/program_group.h"

namespace velumbra {

namespace {

// A class name long enough to tell the desktop's classes: a longer one is
// cut, and so is none of them.
constexpr int kGroupClassBuffer = 16;

}  // namespace

bool GroupWindows::Concerns(WindowHandle window) {
    if (!on_ || followed_ == kNoWindow || window == kNoWindow) return false;
    return IsPinned(lit_, window) || windows_.ProcessOf(window) == windows_.ProcessOf(followed_);
}

void GroupWindows::AddHoles(const PinnedWindows& pins, ScreenArea* holes, int& count) {
    lit_.count = 0;
    if (!on_ || followed_ == kNoWindow) return;
    // Room for the window followed and some minimised ones besides.
    WindowHandle shown[2 * kMostPins];
    const int found =
        windows_.WindowsOfProcess(windows_.ProcessOf(followed_), shown, 2 * kMostPins);
    for (int i = 0; i < found && count < kMostPins; ++i) {
        if (shown[i] == followed_) continue;
        char name[kGroupClassBuffer];
        GroupWindowFacts facts;
        facts.className =
            Text{name, static_cast<std::size_t>(windows_.ClassName(shown[i], name, sizeof name))};
        facts.desktop = windows_.IsDesktop(shown[i]);
        facts.cloaked = windows_.IsCloaked(shown[i]);
        facts.pinned = pins.Holds(shown[i]);
        ScreenArea area;
        if (!LitWithItsProgram(facts) || windows_.LookAt(shown[i], area) != WindowLook::Shown)
            continue;
        holes[count++] = area;
        lit_.windows[lit_.count++] = shown[i];
    }
}

}  // namespace velumbra
