// What the backdrop makes of the shell's notifications and of the mouse
// over it, and how its window listens to them.
#include "backdrop/backdrop.h"
#include "rules/desk/hook_message.h"

namespace velumbra {

// Where the registration function cannot be found, nothing is listened to:
// tracking then runs on the tick and the requests alone.
void Backdrop::ListenToShell() {
    os_.window.ListenToShell(HasShellHookWindow(os_.run.Version().major)
                                 ? ShellRegistration::ShellHookWindow
                                 : ShellRegistration::Ordinal181);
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
    if (ChooseHookAction(moved, state) == HookAction::HideBackdrop) Hide(true);
}

}  // namespace velumbra
