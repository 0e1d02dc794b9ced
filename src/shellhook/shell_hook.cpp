#include "shellhook/shell_hook.h"

#include <cstring>

#include "backdrop/frm_main.h"
#include "backdrop/tracking.h"
#include "platform/constants.h"
#include "platform/platform.h"

namespace velumbra {

unsigned ShellHookMessage = 0;
WindowProc OldWindowProc = nullptr;

HookInputs HookInputsFor(unsigned message, MessageParam wParam, unsigned shellHookMessage) {
    if (message == kWmMouseMove) return HookInputs::MouseState;
    if (message == shellHookMessage) {
        const MessageParam code = wParam & kShellCodeMask;
        if (code == kHshellWindowCreated || code == kHshellWindowActivated)
            return HookInputs::BackdropHandle;
    }
    return HookInputs::None;
}

HookAction ChooseHookAction(unsigned message, MessageParam wParam, MessageLong lParam,
                            unsigned shellHookMessage, WindowHandle backdrop,
                            WindowHandle foreground, bool backdropVisible) {
    switch (HookInputsFor(message, wParam, shellHookMessage)) {
        case HookInputs::MouseState:
            return backdropVisible && foreground == backdrop ? HookAction::HideBackdrop
                                                             : HookAction::PassOn;
        case HookInputs::BackdropHandle:
            return static_cast<WindowHandle>(lParam) != backdrop ? HookAction::RequestTracking
                                                                 : HookAction::PassOn;
        case HookInputs::None: break;
    }
    return HookAction::PassOn;
}

bool IsVersion5OrLater() {
    OsVersionRecord record;
    std::memset(&record, 0, sizeof record);
    record.size = kOsVersionRecordSize;
    Os().GetVersionExA(record);
    return static_cast<std::int32_t>(record.majorVersion) >= kFirstVersionWithShellHookWindow;
}

void InstallShellHook() {
    Platform& os = Os();
    ShellHookMessage = os.RegisterWindowMessageA(kShellHookMessageName);
    if (IsVersion5OrLater()) {
        if (!os.RegisterShellHookWindow(frmMain.hWnd())) return;
    } else {
        if (!os.ShellOrdinal181(frmMain.hWnd(), kShellHookOrdinalRegister)) return;
    }
    OldWindowProc = os.SetWindowLongProc(frmMain.hWnd(), kGwlWndProc, &BackdropWindowProc);
}

void RemoveShellHook() {
    if (OldWindowProc == nullptr) return;
    Os().SetWindowLongProc(frmMain.hWnd(), kGwlWndProc, OldWindowProc);
    OldWindowProc = nullptr;
}

MessageResult VELUMBRA_WINAPI BackdropWindowProc(WindowHandle window, unsigned message,
                                                 MessageParam wParam, MessageLong lParam) {
    Platform& os = Os();
    WindowHandle backdrop = 0;
    WindowHandle foreground = 0;
    bool visible = false;
    switch (HookInputsFor(message, wParam, ShellHookMessage)) {
        case HookInputs::MouseState:
            visible = frmMain.Visible();
            foreground = os.GetForegroundWindow();
            backdrop = frmMain.hWnd();
            break;
        case HookInputs::BackdropHandle: backdrop = frmMain.hWnd(); break;
        case HookInputs::None: break;
    }

    switch (ChooseHookAction(message, wParam, lParam, ShellHookMessage, backdrop, foreground,
                             visible)) {
        case HookAction::HideBackdrop: frmMain.SetVisible(false); break;
        case HookAction::RequestTracking: RequestTracking(backdrop); break;
        case HookAction::PassOn: break;
    }

    // Read only now: hiding may have re-entered this procedure, and a close
    // request clears OldWindowProc from inside the call below.
    const WindowProc previous = OldWindowProc;
    return os.CallWindowProcA(previous, window, message, wParam, lParam);
}

}  // namespace velumbra
