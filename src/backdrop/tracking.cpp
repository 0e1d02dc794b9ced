#include "backdrop/tracking.h"

#include "backdrop/frm_main.h"
#include "platform/class_name.h"
#include "platform/constants.h"
#include "platform/platform.h"

namespace velumbra {

bool IsConsoleClass(Text className) {
    return Equals(className, MakeText(kConsoleClass)) || Equals(className, MakeText(kDosBoxClass));
}

BackdropAction ChooseBackdropAction(Text className, bool minimised, bool backdropVisible) {
    const bool wanted = IsConsoleClass(className) && !minimised;
    if (wanted == backdropVisible) return BackdropAction::NoChange;
    return wanted ? BackdropAction::ShowBehind : BackdropAction::Hide;
}

void PlaceBehind(WindowHandle window, WindowHandle insertAfter) {
    Os().SetWindowPos(window, insertAfter, 0, 0, 0, 0, kPlaceBehindFlags);
}

void FrmMain::DoIt() {
    Platform& os = Os();
    // The one foreground handle serves the whole pass, even if the
    // foreground changes meanwhile.
    const WindowHandle foreground = os.GetForegroundWindow();
    const Text className = GetWindowClassName(foreground);
    const bool minimised = os.IsIconic(foreground);
    const bool visible = Visible();

    switch (ChooseBackdropAction(className, minimised, visible)) {
        case BackdropAction::NoChange: return;
        case BackdropAction::Hide: SetVisible(false); return;
        case BackdropAction::ShowBehind:
            // Placed and sized while still hidden, so it never shows elsewhere.
            PlaceBehind(hWnd(), foreground);
            Move(0, 0, os.ScreenWidth(), os.ScreenHeight());
            os.ShowWindow(hWnd(), kSwShowNoActivate);
            return;
    }
}

}  // namespace velumbra
