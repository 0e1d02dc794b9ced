#include "pass_calls.h"

#include "backdrop/backdrop.h"
#include "fake_platform.h"
#include "rules/options.h"

namespace bench {

std::vector<PassCalls> CountPassCalls() {
    using namespace velumbra;
    std::vector<PassCalls> all;
    for (const char* mode :
         {"", "/terminals", "/monitor=console", "/monitor=others", "/opacity=60 /fade=250",
          "/class=*", "/class=WindowsTerminal.exe,conhost.exe"}) {
        FakePlatform os;
        os.classNames[Window(0x20)] = "ConsoleWindowClass";
        os.foreground = Window(0x20);
        os.monitors = {ScreenArea{0, 0, 1024, 768}};
        os.windowAreas[Window(0x20)] = ScreenArea{100, 100, 400, 300};
        os.programPaths[Window(0x20)] = "C:\\Windows\\System32\\conhost.exe";
        os.commandLine = mode;
        Backdrop backdrop(os.platform());
        backdrop.Load(ReadOptions(MakeText(os.CommandLine())).settings);
        backdrop.TrackForeground();  // shows it: a console in front
        os.calls.clear();
        backdrop.TrackForeground();  // already as wanted
        PassCalls pass;
        pass.mode = *mode ? mode : "default";
        for (const std::string& call : os.calls)
            pass.calls += (pass.calls.empty() ? "" : ", ") + call;
        pass.count = os.calls.size();
        pass.byMonitor = CoversByMonitor(ReadOptions(MakeText(mode)).settings.monitor);
        pass.changes =
            os.CallsStartingWith({"PlaceBehind", "Fit", "ShowWithoutActivation", "Hide"}).size();
        all.push_back(pass);
    }
    return all;
}

}  // namespace bench
