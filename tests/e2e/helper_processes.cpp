// Helpers the groups start as processes of their own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "groups.h"
#include "velumbra_desk.h"

namespace e2e {

int HelperWindow(const char* className) {
    RegisterStandInClass(className);
    HWND window =
        CreateWindowExA(WS_EX_TRANSPARENT, className, "Near miss", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        300, 200, 400, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window);
    MSG message;
    while (IsWindow(window) && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_CLOSE) break;
        DispatchMessageA(&message);
    }
    return 0;
}

namespace {

LRESULT CALLBACK WideProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// A window of a class named in Unicode (its UTF-8 in hexadecimal, as the
// harness's own command line is read in the ANSI code page), captioned
// "Wide window", in front.
int HelperWideWindow(const char* hexName) {
    std::string utf8;
    for (std::size_t i = 0; hexName[i] != '\0' && hexName[i + 1] != '\0'; i += 2) {
        const char pair[3] = {hexName[i], hexName[i + 1], '\0'};
        utf8 += static_cast<char>(std::strtoul(pair, nullptr, 16));
    }
    wchar_t name[256] = L"";
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, name, 256);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WideProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(WS_EX_TRANSPARENT, name, L"Wide window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        300, 200, 400, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window);
    MSG message;
    while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_CLOSE) break;
        DispatchMessageW(&message);
    }
    return 0;
}

// An application window of its own class in front, at x, y, with extra
// extended styles; with a dialog that it owns in front of it, when asked.
// Both kept out of Wine's z-order re-sync, as the stand-ins are. One that
// closes itself destroys its window on a posted close request and lives on
// a while, as a program whose own code closes its window.
int HelperApp(const char* className, const char* caption, int x, int y, const char* kind,
              DWORD exStyle) {
    const bool withDialog = std::strcmp(kind, "dialog") == 0;
    const bool closesItself = std::strcmp(kind, "closes") == 0;
    RegisterStandInClass(className);
    HWND window = CreateWindowExA(WS_EX_TRANSPARENT | exStyle, className, caption,
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 300, 220, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND front = window;
    if (withDialog) {
        const std::string dialogCaption = std::string(caption) + " dialog";
        front = CreateWindowExA(WS_EX_TRANSPARENT, className, dialogCaption.c_str(),
                                WS_POPUP | WS_CAPTION | WS_VISIBLE, x + 40, y + 40, 200, 120,
                                window, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    SetForegroundWindow(front);
    MSG message;
    while (IsWindow(window) && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_CLOSE) break;
        DispatchMessageA(&message);
    }
    if (closesItself) {
        DestroyWindow(window);
        Pause(3000);
    }
    return 0;
}

// A window captioned like the backdrop that is made and destroyed over and
// over, answering messages in between.
int HelperFlicker() {
    RegisterStandInClass("FlickeringPeer");
    for (;;) {
        HWND window = CreateWindowExA(0, "FlickeringPeer", kCaption, WS_POPUP, 0, 0, 10, 10,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        Pause(2);
        if (IsWindow(window)) DestroyWindow(window);
        Pause(1);
    }
}

int HelperDecoy(const char* className) {
    RegisterStandInClass(className);
    CreateWindowExA(0, className, kCaption, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                    GetModuleHandleA(nullptr), nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

// Takes Velumbra's start-up lock and never lets go, like a start that hung
// while it held it.
int HelperHoldLock() {
    HANDLE lock = CreateMutexA(nullptr, FALSE, kStartupLockName);
    if (lock == nullptr || WaitForSingleObject(lock, INFINITE) == WAIT_FAILED) return 1;
    for (;;) Sleep(1000);
}

// Holds the key ctrl+alt+b, as another program might.
int HelperHoldHotKey() {
    if (!RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'B')) return 1;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

// Takes the lock and dies holding it: the lock is abandoned.
int HelperAbandonLock() {
    HANDLE lock = CreateMutexA(nullptr, FALSE, kStartupLockName);
    if (lock == nullptr || WaitForSingleObject(lock, INFINITE) == WAIT_FAILED) return 1;
    ExitProcess(0);
}

namespace {

struct CaptionLook {
    const char* part;
    HWND found;
};

BOOL CALLBACK LookAtCaption(HWND window, LPARAM data) {
    auto* look = reinterpret_cast<CaptionLook*>(data);
    char caption[256] = "";
    GetWindowTextA(window, caption, sizeof caption);
    if (!IsWindowVisible(window) || std::strstr(caption, look->part) == nullptr) return TRUE;
    look->found = window;
    return FALSE;
}

// A shown top-level window whose caption holds that text.
HWND WindowCaptioned(const char* part) {
    CaptionLook look{part, nullptr};
    EnumWindows(&LookAtCaption, reinterpret_cast<LPARAM>(&look));
    return look.found;
}

// Whether the point of the screen is cut out of the window's region.
bool CutOut(HWND window, POINT at) {
    RECT place{};
    GetWindowRect(window, &place);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool cut = GetWindowRgn(window, region) != ERROR &&
                     !PtInRegion(region, at.x - place.left, at.y - place.top);
    DeleteObject(region);
    return cut;
}

// The classes of the shown top-level windows, from the top, and which is
// the foreground, for a desk that is not as it should be.
std::string ShownOrder() {
    std::string order;
    const HWND front = GetForegroundWindow();
    for (HWND window = GetTopWindow(nullptr); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        if (!IsWindowVisible(window)) continue;
        char name[64] = "";
        GetClassNameA(window, name, sizeof name);
        order +=
            Format("%s%s%s", order.empty() ? "" : ", ", name, window == front ? " (front)" : "");
    }
    return order;
}

// The rectangles of the window's region, for a hole where none should be.
std::string RegionRects(HWND window) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    std::string rects;
    if (GetWindowRgn(window, region) != ERROR) {
        std::vector<char> data(GetRegionData(region, 0, nullptr));
        auto* read = reinterpret_cast<RGNDATA*>(data.data());
        if (!data.empty() && GetRegionData(region, static_cast<DWORD>(data.size()), read) != 0) {
            const auto* each = reinterpret_cast<const RECT*>(read->Buffer);
            for (DWORD i = 0; i < read->rdh.nCount; ++i)
                rects += (rects.empty() ? "" : " ") + Describe(each[i]);
        }
    }
    DeleteObject(region);
    return rects.empty() ? "no region" : "region " + rects;
}

POINT Centre(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

}  // namespace

int HelperActivate(const char* captionPart) {
    const HWND window = WindowCaptioned(captionPart);
    if (window == nullptr) return 1;
    SetForegroundWindow(window);
    return WaitFor([&] { return GetForegroundWindow() == window; }, 5000) ? 0 : 1;
}

int HelperMove(const char* captionPart, int x, int y, int width, int height) {
    const HWND window = WindowCaptioned(captionPart);
    if (window == nullptr) return 1;
    SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

int HelperKeepOrder(const char* windowClass) {
    int kept = 0;
    for (HWND window = FindWindowExA(nullptr, nullptr, windowClass, nullptr); window != nullptr;
         window = FindWindowExA(nullptr, window, windowClass, nullptr)) {
        if (!IsWindowVisible(window)) continue;
        SetWindowLongA(window, GWL_EXSTYLE,
                       GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
        ++kept;
    }
    return kept != 0 ? 0 : 1;
}

int HelperCheckDesk(const char* consoleClass, const char* coveredCaption,
                    const char* pinnedCaption) {
    int failed = 0;
    auto check = [&](const char* what, bool ok, const std::string& detail) {
        std::printf("%s %s%s%s\n", ok ? "ok  " : "FAIL", what, detail.empty() ? "" : ": ",
                    detail.c_str());
        if (!ok) ++failed;
    };
    HWND backdrop = FindBackdrop();
    HWND console = FindWindowA(consoleClass, nullptr);
    HWND covered = WindowCaptioned(coveredCaption);
    check("the backdrop is shown", backdrop != nullptr && IsWindowVisible(backdrop), "");
    check("the console is there", console != nullptr, consoleClass);
    check("the window behind the console is there", covered != nullptr, coveredCaption);
    if (failed != 0) return 1;
    check("the backdrop lies behind the console", Above(console, backdrop),
          Above(console, backdrop) ? "" : "the shown windows from the top: " + ShownOrder());
    check("the backdrop covers the screen", CoversScreen(backdrop), "");
    const int alpha = LayeredAlpha(backdrop);
    check("the window behind the console lies behind the backdrop", Above(backdrop, covered),
          alpha > 0 && alpha < 255 ? Format("dimmed, alpha %d", alpha) : "painted over");
    check("the window behind the console is covered where it is",
          !CutOut(backdrop, Centre(covered)),
          CutOut(backdrop, Centre(covered)) ? RegionRects(backdrop) : "");
    if (pinnedCaption != nullptr) {
        HWND pinned = WindowCaptioned(pinnedCaption);
        check("the pinned window is cut out of the backdrop",
              pinned != nullptr && CutOut(backdrop, Centre(pinned)), pinnedCaption);
    }
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}

}  // namespace e2e
