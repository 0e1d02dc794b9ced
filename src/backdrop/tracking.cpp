#include "backdrop/tracking.h"

#include "backdrop/frm_main.h"
#include "platform/class_name.h"
#include "platform/constants.h"
#include "platform/platform.h"

namespace velumbra {

bool IsConsoleClass(Text className, const Options& options) {
    if (Equals(className, MakeText(kConsoleClass)) || Equals(className, MakeText(kDosBoxClass)))
        return true;
    if (options.terminals) {
        for (const char* terminal : kKnownTerminalClasses)
            if (Equals(className, MakeText(terminal))) return true;
    }
    if (options.classOptions.size == 0) return false;
    ClassOptionNames names(options.classOptions);
    Text name;
    while (names.Next(name))
        if (Equals(className, name)) return true;
    return false;
}

BackdropAction ChooseBackdropAction(Text className, bool minimised, bool backdropVisible,
                                    const Options& options) {
    const bool wanted = IsConsoleClass(className, options) && !minimised;
    if (wanted == backdropVisible) return BackdropAction::NoChange;
    return wanted ? BackdropAction::ShowBehind : BackdropAction::Hide;
}

void PlaceBehind(WindowHandle window, WindowHandle insertAfter) {
    Os().SetWindowPos(window, insertAfter, 0, 0, 0, 0, kPlaceBehindFlags);
}

void RequestTracking(WindowHandle backdrop) {
    Os().PostMessageA(backdrop, kWmKeyDown, kTrackingRequestKey, kTrackingRequestLParam);
}

void FrmMain::DoIt() {
    Platform& os = Os();
    // The one foreground handle serves the whole pass, even if the
    // foreground changes meanwhile.
    const WindowHandle foreground = os.GetForegroundWindow();
    const Text className = GetWindowClassName(foreground);
    const bool minimised = os.IsIconic(foreground);
    const bool visible = Visible();

    switch (ChooseBackdropAction(className, minimised, visible, options_)) {
        case BackdropAction::NoChange:
            if (visible && options_.monitor == MonitorMode::Console) FollowConsole(foreground);
            return;
        case BackdropAction::Hide: SetVisible(false); return;
        case BackdropAction::ShowBehind:
            // Placed and sized while still hidden, so it never shows elsewhere.
            PlaceBehind(hWnd(), foreground);
            MoveTo(AreaToFill(foreground));
            os.ShowWindow(hWnd(), kSwShowNoActivate);
            return;
    }
}

}  // namespace velumbra
