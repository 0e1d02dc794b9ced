// Counts the window-manager calls of one tracking pass that changes nothing,
// through the recording platform of the unit tests, and prints them as a row
// of the benchmark table.
#include <cstdio>
#include <string>

#include "backdrop/frm_main.h"
#include "fake_platform.h"

int main() {
    using namespace velumbra;
    FakePlatform os;
    os.classNames[0x20] = "ConsoleWindowClass";
    os.foreground = 0x20;
    os.formVisible = true;  // already as wanted: a console in front, backdrop shown
    frmMain.DoIt();
    std::string list;
    for (const std::string& call : os.calls) list += (list.empty() ? "" : ", ") + call;
    const std::size_t changes =
        os.CallsStartingWith({"SetWindowPos", "Move", "ShowWindow", "Visible="}).size();
    std::printf(
        "| calls in a tracking pass that changes nothing | %zu (%s) | | | 4 reads, no change | %s "
        "|\n",
        os.calls.size(), list.c_str(), os.calls.size() == 4 && changes == 0 ? "yes" : "no");
    return 0;
}
