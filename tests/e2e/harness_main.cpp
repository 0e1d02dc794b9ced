// End-to-end tests: the real velumbra.exe, started as its own process, on a
// real window manager. The harness plays the user and the shell, and looks
// only from outside: windows by caption, visibility, placement, z-order, the
// foreground window, pixels on screen and process exits.
//
//   velumbra_e2e.exe GROUP [ARGUMENT]  runs one group of behaviours, prints a table
//   velumbra_e2e.exe --window CLASS    a helper: one window of that class in front
//   velumbra_e2e.exe --app CLASS CAPTION X Y KIND EXSTYLE
//                                      a helper: an application window (KIND plain, dialog:
//                                      with a dialog it owns, closes: it destroys its window
//                                      when asked to close), with extra extended styles
//   velumbra_e2e.exe --decoy CLASS     a helper: a window captioned like the backdrop
//   velumbra_e2e.exe --flicker         a helper: a backdrop-like window that keeps vanishing
//   velumbra_e2e.exe --hold-lock       a helper: holds the start-up lock and never lets go
//   velumbra_e2e.exe --abandon-lock    a helper: takes the start-up lock and dies with it
//   velumbra_e2e.exe --hold-hotkey     a helper: holds the key ctrl+alt+b
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "groups.h"
#include "velumbra_desk.h"

using namespace e2e;

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--window") == 0) return HelperWindow(argv[2]);
    if (argc >= 8 && std::strcmp(argv[1], "--app") == 0)
        return HelperApp(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), argv[6],
                         static_cast<DWORD>(std::strtoul(argv[7], nullptr, 10)));
    if (argc >= 3 && std::strcmp(argv[1], "--decoy") == 0) return HelperDecoy(argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "--flicker") == 0) return HelperFlicker();
    if (argc >= 2 && std::strcmp(argv[1], "--hold-lock") == 0) return HelperHoldLock();
    if (argc >= 2 && std::strcmp(argv[1], "--abandon-lock") == 0) return HelperAbandonLock();
    if (argc >= 2 && std::strcmp(argv[1], "--hold-hotkey") == 0) return HelperHoldHotKey();
    const std::string group = argc >= 2 ? argv[1] : "";
    const std::string argument = argc >= 3 ? argv[2] : "";
    ClearDesk();
    if (group == "load") return GroupLoad();
    if (group == "tracking") return GroupTracking();
    if (group == "near-miss") return GroupNearMiss();
    if (group == "timer") return GroupTimer();
    if (group == "hook") return GroupHook();
    if (group == "colour") return GroupColour();
    if (group == "instance") return GroupInstance();
    if (group == "help") return GroupHelp();
    if (group == "close") return GroupClose();
    if (group == "families") return GroupFamilies();
    if (group == "terminals") return GroupTerminals(argument);
    if (group == "start-failure") return GroupStartFailure();
    if (group == "monitors") return GroupMonitors();
    if (group == "display-change") return GroupDisplayChange(argument);
    if (group == "floor") return GroupFloor();
    if (group == "flood") return GroupFlood();
    if (group == "peers") return GroupPeers();
    if (group == "long-run") return GroupLongRun();
    if (group == "close-anytime") return GroupCloseAnyMoment();
    if (group == "release" && argc >= 4) return GroupRelease(argument, argv[3]);
    if (group == "dim") return GroupDim(argument);
    if (group == "any-window") return GroupAnyWindow();
    if (group == "pause-key") return GroupPauseKey();
    if (group == "topmost") return GroupTopmost();
    if (group == "activation") return GroupActivation();
    if (group == "named-windows") return GroupNamedWindows();
    if (group == "warnings") return GroupWarnings();
    std::fprintf(
        stderr,
        "usage: velumbra_e2e GROUP (load, tracking, near-miss, timer, hook, colour, "
        "instance, help, close, families, terminals [SCREENSHOT], start-failure, monitors, "
        "display-change, floor, flood, "
        "peers, "
        "long-run, close-anytime, release VERSION COPYRIGHT, dim [SCREENSHOT], any-window, "
        "pause-key, topmost, activation, named-windows, warnings)\n");
    return 2;
}
