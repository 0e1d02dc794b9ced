/*
 * Keeps a list of the followed program's other windows and turns it into holes. Following another
 * window, or an unlisted one of the program being shown, only marks the list stale; AddHoles reads
 * it anew at its next call, then asks for the present area of the windows in it.
 */
#include "parts/group_windows.h"

#include "rules/desk/program_group.h"

namespace velumbra {

namespace {

// A class name long enough to tell the desktop's classes: a longer one is
// cut, and so is none of them.
constexpr int kGroupClassBuffer = 16;

}  // namespace

void GroupWindows::Follow(WindowHandle window, ProcessId process) {
    if (window == followed_) return;
    followed_ = window;
    process_ = process;
    stale_ = true;
}

bool GroupWindows::Concerns(WindowHandle window, WindowChange change) {
    if (!on_ || followed_ == kNoWindow || window == kNoWindow || window == followed_) return false;
    for (int i = 0; i < list_.count; ++i) {
        if (list_.windows[i] != window) continue;
        // Windows may give the handle of a window that is gone to a new one, so it leaves the list
        // at once.
        if (change == WindowChange::Goes) Drop(i);
        return true;
    }
    // The process is looked up only for an unlisted window being shown; other events end here
    // without that call.
    if (change != WindowChange::Shown || windows_.ProcessOf(window) != process_) return false;
    stale_ = true;
    return true;
}

void GroupWindows::Drop(int index) { DropPin(list_, index); }

void GroupWindows::AddHoles(const PinnedWindows& pins, ScreenArea* holes, int& count) {
    if (!on_ || followed_ == kNoWindow) return;
    if (stale_) {
        stale_ = false;
        list_.count = 0;
        // Room for the window followed beside them.
        WindowHandle shown[kMostPins + 1];
        const int found = windows_.WindowsOfProcess(process_, shown, kMostPins + 1);
        for (int i = 0; i < found && list_.count < kMostPins; ++i) {
            char name[kGroupClassBuffer];
            GroupWindowFacts facts;
            facts.className = Text{
                name, static_cast<std::size_t>(windows_.ClassName(shown[i], name, sizeof name))};
            facts.desktop = windows_.IsDesktop(shown[i]);
            if (shown[i] != followed_ && LitWithItsProgram(facts))
                list_.windows[list_.count++] = shown[i];
        }
    }
    // count comes in with the holes already made, and none is added past kMostPins. After a drop i
    // stays, since its place then holds another window or lies past the end.
    for (int i = 0; i < list_.count && count < kMostPins;) {
        ScreenArea area;
        const WindowLook look = windows_.LookAt(list_.windows[i], area);
        if (look == WindowLook::Gone) {
            Drop(i);
            continue;
        }
        // A window that is also pinned gets no second hole from here.
        if (look == WindowLook::Shown && !pins.Holds(list_.windows[i])) holes[count++] = area;
        ++i;
    }
}

}  // namespace velumbra
