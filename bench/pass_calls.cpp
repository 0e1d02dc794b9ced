#include "pass_calls.h"

#include "backdrop/backdrop.h"
#include "fake_platform.h"
#include "parts/key_set.h"
#include "rules/line/options.h"

namespace bench {

using namespace velumbra;

namespace {

constexpr unsigned kPinKey = 'P';  // of "/pin=ctrl+alt+p"

// The pin key pressed on window, and let go.
void PinKeyOn(FakePlatform& os, Backdrop& backdrop, WindowHandle window) {
    os.foreground = window;
    backdrop.OnHotKey(kPinKeyId);
    os.keysDown[kPinKey] = false;
    backdrop.OnTimer(WindowTimerId::PinKeyRelease);
    backdrop.OnTimer(WindowTimerId::PinKeyRelease);
}

}  // namespace

std::vector<PassCalls> CountPassCalls() {
    const WindowHandle kConsole = Window(0x20);
    const WindowHandle kPinned[] = {Window(0x30), Window(0x40)};
    std::vector<PassCalls> all;
    const struct {
        const char* switches;
        int pinned;
    } modes[] = {{"", 0},
                 {"/terminals", 0},
                 {"/monitor=console", 0},
                 {"/monitor=others", 0},
                 {"/opacity=60 /fade=250", 0},
                 {"/class=*", 0},
                 {"/class=WindowsTerminal.exe,conhost.exe", 0},
                 {"/opacity=60 /pin=ctrl+alt+p", 2}};
    for (const auto& mode : modes) {
        FakePlatform os;
        os.classNames[kConsole] = "ConsoleWindowClass";
        os.monitors = {ScreenArea{0, 0, 1024, 768}};
        os.windowAreas[kConsole] = ScreenArea{100, 100, 400, 300};
        os.programPaths[kConsole] = "C:\\Windows\\System32\\conhost.exe";
        for (int i = 0; i < 2; ++i) {
            os.classNames[kPinned[i]] = "Player";
            os.windowAreas[kPinned[i]] = ScreenArea{600, 100 + 250 * i, 300, 200};
        }
        os.commandLine = mode.switches;
        Backdrop backdrop(os.platform());
        backdrop.Load(ReadOptions(MakeText(os.CommandLine())).settings);
        for (int i = 0; i < mode.pinned; ++i) PinKeyOn(os, backdrop, kPinned[i]);
        os.foreground = kConsole;
        backdrop.TrackForeground();  // shows it: a console in front
        os.calls.clear();
        backdrop.TrackForeground();  // already as wanted
        PassCalls pass;
        pass.mode = *mode.switches ? mode.switches : "default";
        if (mode.pinned > 0) pass.mode += ", " + std::to_string(mode.pinned) + " windows pinned";
        for (const std::string& call : os.calls)
            pass.calls += (pass.calls.empty() ? "" : ", ") + call;
        pass.count = os.calls.size();
        pass.byMonitor = CoversByMonitor(ReadOptions(MakeText(mode.switches)).settings.monitor);
        pass.pinned = mode.pinned;
        pass.changes =
            os.CallsStartingWith({"PlaceBehind", "Fit", "ShowWithoutActivation", "Hide"}).size();
        all.push_back(pass);
    }
    return all;
}

}  // namespace bench
