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
// What scripts/run.sh's picture shows, checked from outside: the backdrop
// shown behind the console, the window behind it covered (dimmed or painted
// over), and a pinned window, where given, cut out. Prints each check;
// status 1 where one fails.
int HelperCheckDesk(const char* consoleClass, const char* coveredCaption,
                    const char* pinnedCaption);

}  // namespace e2e
