// The backdrop's hook into the shell's notifications: its installation, and
// what it makes of a notification and of the mouse over the backdrop.
#include "backdrop/backdrop.h"
#include "base/protocol.h"
#include "rules/hook_message.h"

namespace velumbra {

// A registration function that cannot be found ends it there, with nothing
// in front of the window's procedure: tracking then runs on the tick and
// the requests alone. The registration is never withdrawn: what arrives
// after the hook is taken away goes to the window's own procedure, which
// does nothing with it.
void Backdrop::InstallShellHook() {
    const unsigned message = os_.run.RegisterMessage(kShellHookMessageName);
    const bool registered = HasShellHookWindow(os_.run.MajorVersion())
                                ? os_.window.RegisterShellHookWindow()
                                : os_.window.RegisterShellHookByOrdinal();
    if (!registered || !os_.window.HookShellNotifications(message)) return;
    shellHook_ = Owner<ShellHook>(&os_.window);
}

void Backdrop::OnShellNotification(MessageParam code, WindowHandle about) {
    BackdropState state;
    state.window = self_;
    if (ChooseHookAction(ClassifyShellNotification(code, about), state) ==
        HookAction::RequestTracking)
        os_.window.RequestTracking();
}

void Backdrop::OnMouseMove() {
    BackdropState state;
    state.visible = os_.window.IsVisible();
    state.foreground = os_.windows.Foreground();
    state.window = self_;
    HookMessage moved;
    moved.kind = HookMessageKind::MouseMove;
    if (ChooseHookAction(moved, state) == HookAction::HideBackdrop) Hide();
}

}  // namespace velumbra
