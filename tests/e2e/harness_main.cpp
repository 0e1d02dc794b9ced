// End-to-end tests: the real velumbra.exe, started as its own process, on a
// real window manager. The harness plays the user and the shell, and looks
// only from outside: windows by caption, visibility, placement, z-order, the
// foreground window, pixels on screen and process exits.
//
//   velumbra_e2e.exe GROUP [ARGUMENT...]  runs one group of behaviours (group_*.cpp),
//                                        prints a table
//   velumbra_e2e.exe --window CLASS    a helper: one window of that class in front
//   velumbra_e2e.exe --wide-window HEX a helper: the same, its class named in Unicode
//                                      (UTF-8 in hexadecimal), captioned "Wide window"
//   velumbra_e2e.exe --app CLASS CAPTION X Y KIND EXSTYLE
//                                      a helper: an application window (KIND plain, dialog:
//                                      with a dialog it owns, closes: it destroys its window
//                                      when asked to close), with extra extended styles
//   velumbra_e2e.exe --decoy CLASS     a helper: a window captioned like the backdrop
//   velumbra_e2e.exe --flicker         a helper: a backdrop-like window that keeps vanishing
//   velumbra_e2e.exe --hold-lock       a helper: holds the start-up lock and never lets go
//   velumbra_e2e.exe --abandon-lock    a helper: takes the start-up lock and dies with it
//   velumbra_e2e.exe --hold-hotkey     a helper: holds the key ctrl+alt+b
//   velumbra_e2e.exe --check-desk CONSOLE_CLASS COVERED_CAPTION [PINNED_CAPTION]
//                                      checks what scripts/run.sh's picture shows
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

using namespace e2e;

namespace e2e {

namespace {

// Made at its first use: groups register while the process starts.
std::vector<Group>& Groups() {
    static std::vector<Group> groups;
    return groups;
}

}  // namespace

GroupRegistration::GroupRegistration(const char* name, const char* usage, GroupRun run) {
    Groups().push_back(Group{name, usage, run});
}

const std::vector<Group>& RegisteredGroups() { return Groups(); }

}  // namespace e2e

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--window") == 0) return HelperWindow(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--wide-window") == 0) return HelperWideWindow(argv[2]);
    if (argc >= 8 && std::strcmp(argv[1], "--app") == 0)
        return HelperApp(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), argv[6],
                         static_cast<DWORD>(std::strtoul(argv[7], nullptr, 10)));
    if (argc >= 3 && std::strcmp(argv[1], "--decoy") == 0) return HelperDecoy(argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "--flicker") == 0) return HelperFlicker();
    if (argc >= 2 && std::strcmp(argv[1], "--hold-lock") == 0) return HelperHoldLock();
    if (argc >= 2 && std::strcmp(argv[1], "--abandon-lock") == 0) return HelperAbandonLock();
    if (argc >= 2 && std::strcmp(argv[1], "--hold-hotkey") == 0) return HelperHoldHotKey();
    if (argc >= 3 && std::strcmp(argv[1], "--activate") == 0) return HelperActivate(argv[2]);
    if (argc >= 7 && std::strcmp(argv[1], "--move") == 0)
        return HelperMove(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                          std::atoi(argv[6]));
    if (argc >= 3 && std::strcmp(argv[1], "--keep-order") == 0) return HelperKeepOrder(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "--check-desk") == 0)
        return HelperCheckDesk(argv[2], argv[3], argc >= 5 ? argv[4] : nullptr);
    const std::string name = argc >= 2 ? argv[1] : "";
    for (const Group& group : RegisteredGroups()) {
        if (name != group.name) continue;
        ClearDesk();
        return group.run(GroupArguments(argv + 2, argv + argc));
    }
    std::string usage;
    for (const Group& group : RegisteredGroups())
        usage += std::string(usage.empty() ? "" : ", ") + group.name + (*group.usage ? " " : "") +
                 group.usage;
    std::fprintf(stderr, "usage: velumbra_e2e GROUP, one of: %s\n", usage.c_str());
    return 2;
}
