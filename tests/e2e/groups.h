// The groups of behaviours, one file each (group_NAME.cpp, with "_" for each
// "-" of NAME), each registered under its name, and the helper processes.
// The test runner starts one test per file by that name.
#pragma once

#include <string>
#include <vector>

#include "toolkit.h"

namespace e2e {

// What follows the group's name on the harness's command line.
using GroupArguments = std::vector<std::string>;
using GroupRun = int (*)(const GroupArguments& arguments);

struct Group {
    const char* name;
    const char* usage;  // the arguments it takes, for the usage text ("" for none)
    GroupRun run;
};

// Registers a group, at the start of the harness's process; the harness
// runs the one named on its command line.
class GroupRegistration {
public:
    GroupRegistration(const char* name, const char* usage, GroupRun run);
};
const std::vector<Group>& RegisteredGroups();

// The shell-hook behaviours, on the system family Wine is set to.
void RunHookSet(Report& report, const char* family);

// Helpers run as processes of their own.
int HelperWindow(const char* className);
int HelperWideWindow(const char* hexName);
int HelperApp(const char* className, const char* caption, int x, int y, const char* kind,
              DWORD exStyle);
int HelperFlicker();
int HelperDecoy(const char* className);
int HelperHoldLock();
int HelperAbandonLock();
int HelperHoldHotKey();
// For scripts/run.sh, from the Windows side, since Wine's windows here are
// its own (unmanaged) and take neither a click nor a move from xdotool:
// brings the shown window whose caption holds that text to the front, as a
// click would, status 1 where it is not in front within 5 s; moves it to
// x, y and sizes it, status 1 where there is none.
int HelperActivate(const char* captionPart);
int HelperMove(const char* captionPart, int x, int y, int width, int height);
// Keeps the shown windows of that class out of Wine's re-sync of its order
// with the X stacking (WS_EX_TRANSPARENT, as the harness does for its own
// consoles), so that the backdrop placed behind one stays there in Wine's
// order; status 1 where none is shown.
int HelperKeepOrder(const char* windowClass);
// What scripts/run.sh's picture shows, checked from outside: the backdrop
// shown behind the console, the window behind it covered (dimmed or painted
// over), and a pinned window, where given, cut out. Prints each check;
// status 1 where one fails.
int HelperCheckDesk(const char* consoleClass, const char* coveredCaption,
                    const char* pinnedCaption);

}  // namespace e2e
