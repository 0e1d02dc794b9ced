#include "win32/win32_tray.h"

#include "resource_ids.h"
#include "win32/handles.h"
#include "win32/timer_callbacks.h"

namespace velumbra {

namespace {

// The icon's resource id, as the resource script names it, and its id
// among the window's icons.
constexpr WORD kIconId = VELUMBRA_ICON_ID;
constexpr UINT kTrayIconId = 1;
// The characters of the first record's tip, its terminator among them.
constexpr std::size_t kFirstRecordTip = 64;

// The menu's owner: a window of the system's own class, which needs no
// procedure of the program's.
constexpr const char kMenuOwnerClass[] = "STATIC";

}  // namespace

bool Win32Tray::Notify(DWORD action, UINT fields, const char* tip) {
    const auto notify = late_.Get<LateFunction::ShellNotifyIcon>();
    if (notify == nullptr) return false;
    NOTIFYICONDATAA data{};
    data.cbSize = record_ == TrayRecord::First ? NOTIFYICONDATAA_V1_SIZE : NOTIFYICONDATAA_V2_SIZE;
    data.hWnd = ToHwnd(window_.Handle());
    data.uID = kTrayIconId;
    data.uFlags = fields;
    data.uCallbackMessage = kTrayMessage;
    // The small icon, which the system keeps and frees.
    if ((fields & NIF_ICON) != 0)
        data.hIcon = static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(kIconId), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    // Cut to the first record's tip, which every shell takes.
    for (std::size_t i = 0; tip != nullptr && tip[i] != '\0' && i + 1 < kFirstRecordTip; ++i)
        data.szTip[i] = tip[i];
    return notify(action, &data) != 0;
}

bool Win32Tray::ShowIcon(TrayRecord record, const char* tip) {
    record_ = record;
    return Notify(NIM_ADD, NIF_ICON | NIF_TIP | NIF_MESSAGE, tip);
}

void Win32Tray::SetTip(const char* tip) { Notify(NIM_MODIFY, NIF_TIP, tip); }

void Win32Tray::RemoveIcon() { Notify(NIM_DELETE, 0, nullptr); }

// The menu needs a window of the program's own active, or it does not close
// when the user clicks elsewhere; after it, the window in front before has
// the activation again, so that the menu's owner is never left active.
TrayCommand Win32Tray::ShowMenu(const char* pauseItem) {
    if (!menuOwner_.Holds())
        menuOwner_ = OwnedWindow(CreateWindowExA(WS_EX_TOOLWINDOW, kMenuOwnerClass, "", WS_POPUP, 0,
                                                 0, 0, 0, nullptr, nullptr, instance_, nullptr));
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr || !menuOwner_.Holds()) return TrayCommand::None;
    AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(TrayCommand::PauseOrResume), pauseItem);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(TrayCommand::Close), kCloseItem);
    POINT at{};
    GetCursorPos(&at);
    const HWND before = GetForegroundWindow();
    menuBefore_ = before;
    SetForegroundWindow(menuOwner_.Get());
    TrayCommand chosen;
    {
        const TimerCallbacksRefused refused;
        chosen = static_cast<TrayCommand>(
            TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0,
                           menuOwner_.Get(), nullptr));
    }
    // So that the menu's owner lets go of its menu at once.
    PostMessageA(menuOwner_.Get(), WM_NULL, 0, 0);
    DestroyMenu(menu);
    // Closed by a click on another window, the activation stays there.
    if (before != nullptr && !MenuLeft()) SetForegroundWindow(before);
    return chosen;
}

bool Win32Tray::MenuLeft() {
    const HWND front = GetForegroundWindow();
    return front != nullptr && front != menuOwner_.Get() && front != menuBefore_;
}

// As a window whose menu mode is cancelled: the menu closes, choosing nothing.
void Win32Tray::CloseMenu() { PostMessageA(menuOwner_.Get(), WM_CANCELMODE, 0, 0); }

}  // namespace velumbra
