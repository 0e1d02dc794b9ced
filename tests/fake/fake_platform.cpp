#include "fake_platform.h"

#include <cstdio>
#include <cstring>

#include "base/win32_numbers.h"

namespace velumbra {

std::string Hex(std::uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

MessageResult VELUMBRA_WINAPI FakeWindowProc(WindowHandle, unsigned, MessageParam, MessageLong) {
    return 0;
}

FakePlatform::FakePlatform() : windowProcedure(&FakeWindowProc) {}

std::vector<std::string> FakePlatform::CallsStartingWith(
    const std::vector<std::string>& prefixes) const {
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        for (const std::string& prefix : prefixes)
            if (call.rfind(prefix, 0) == 0) {
                kept.push_back(call);
                break;
            }
    return kept;
}

std::size_t FakePlatform::CountOf(const std::string& prefix) const {
    return CallsStartingWith({prefix}).size();
}

WindowHandle FakePlatform::GetForegroundWindow() {
    Record("GetForegroundWindow");
    return foreground;
}

int FakePlatform::GetClassNameA(WindowHandle window, char* buffer, int bufferSize) {
    Record("GetClassNameA(" + Hex(window) + "," + std::to_string(bufferSize) + ")");
    auto found = classNames.find(window);
    if (window == 0 || found == classNames.end()) return 0;
    const std::string& name = found->second;
    const std::size_t copied = std::min(name.size(), static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, name.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

bool FakePlatform::IsIconic(WindowHandle window) {
    Record("IsIconic(" + Hex(window) + ")");
    return iconic[window];
}

void FakePlatform::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx,
                                int cy, unsigned flags) {
    Record("SetWindowPos(" + Hex(window) + "," + Hex(insertAfter) + "," + std::to_string(x) + "," +
           std::to_string(y) + "," + std::to_string(cx) + "," + std::to_string(cy) + "," +
           Hex(flags) + ")");
}

void FakePlatform::ShowWindow(WindowHandle window, int command) {
    Record("ShowWindow(" + Hex(window) + "," + std::to_string(command) + ")");
    if (window == backdropWindow && command == kSwShowNoActivate) backdropVisible = true;
}

WindowHandle FakePlatform::FindWindowA(const char* className, const char* windowName) {
    Record(std::string("FindWindowA(") + (className ? className : "null") + "," + windowName + ")");
    return foundWindow;
}

bool FakePlatform::SendMessageTimeoutA(WindowHandle window, unsigned message, MessageParam wParam,
                                       MessageLong lParam, unsigned flags, unsigned timeoutMs) {
    Record("SendMessageTimeoutA(" + Hex(window) + "," + Hex(message) + "," + Hex(wParam) + "," +
           Hex(static_cast<std::uint64_t>(lParam)) + "," + Hex(flags) + "," +
           std::to_string(timeoutMs) + ")");
    return sendHandled;
}

bool FakePlatform::IsWindow(WindowHandle window) {
    Record("IsWindow(" + Hex(window) + ")");
    return peerStillThere;
}

void FakePlatform::PostMessageA(WindowHandle window, unsigned message, MessageParam wParam,
                                MessageLong lParam) {
    Record("PostMessageA(" + Hex(window) + "," + Hex(message) + "," + Hex(wParam) + "," +
           Hex(static_cast<std::uint64_t>(lParam)) + ")");
}

unsigned FakePlatform::RegisterWindowMessageA(const char* name) {
    Record(std::string("RegisterWindowMessageA(") + name + ")");
    return shellHookMessageNumber;
}

bool FakePlatform::RegisterShellHookWindow(WindowHandle window) {
    Record("RegisterShellHookWindow(" + Hex(window) + ")" +
           (registerShellHookWindowFound ? "" : " not found"));
    return registerShellHookWindowFound;
}

bool FakePlatform::RegisterShellHookByOrdinal(WindowHandle window, unsigned flags) {
    Record("RegisterShellHookByOrdinal(" + Hex(window) + "," + std::to_string(flags) + ")" +
           (ordinal181Found ? "" : " not found"));
    return ordinal181Found;
}

WindowProc FakePlatform::SetWindowLongProc(WindowHandle window, int index, WindowProc procedure) {
    Record("SetWindowLongProc(" + Hex(window) + "," + std::to_string(index) + ")");
    WindowProc previous = windowProcedure;
    windowProcedure = procedure;
    return previous;
}

MessageResult FakePlatform::CallWindowProcA(WindowProc procedure, WindowHandle window,
                                            unsigned message, MessageParam wParam,
                                            MessageLong lParam) {
    Record(std::string("CallWindowProcA(") + (procedure == &FakeWindowProc ? "own" : "other") +
           "," + Hex(window) + "," + Hex(message) + "," + Hex(wParam) + "," +
           Hex(static_cast<std::uint64_t>(lParam)) + ")");
    if (duringCallWindowProc) duringCallWindowProc(message);
    return previousProcResult;
}

void FakePlatform::GetVersionExA(OsVersionRecord& record) {
    Record("GetVersionExA(" + std::to_string(record.size) + ")");
    if (!failVersionQuery) record.majorVersion = majorVersion;
}

long FakePlatform::GetWindowLongA(WindowHandle window, int index) {
    Record("GetWindowLongA(" + Hex(window) + "," + std::to_string(index) + ")");
    return index == kGwlExStyle ? exStyles[window] : 0;
}

WindowHandle FakePlatform::GetWindow(WindowHandle window, unsigned command) {
    Record("GetWindow(" + Hex(window) + "," + std::to_string(command) + ")");
    if (command != kGwOwner) return 0;
    auto found = owners.find(window);
    return found == owners.end() ? 0 : found->second;
}

WindowHandle FakePlatform::GetDesktopWindow() {
    Record("GetDesktopWindow");
    return desktopWindow;
}

WindowHandle FakePlatform::GetShellWindow() {
    Record("GetShellWindow");
    return shellWindow;
}

bool FakePlatform::GetAncestor(WindowHandle window, unsigned flags, WindowHandle& ancestor) {
    Record("GetAncestor(" + Hex(window) + "," + std::to_string(flags) + ")" +
           (getAncestorFound ? "" : " not found"));
    if (!getAncestorFound) return false;
    // The root owner: the end of the chain of owners, or the window itself.
    ancestor = window;
    for (auto found = owners.find(ancestor); found != owners.end() && found->second != 0;
         found = owners.find(ancestor))
        ancestor = found->second;
    return true;
}

bool FakePlatform::DwmGetWindowAttribute(WindowHandle window, unsigned attribute,
                                         std::uint32_t& value) {
    Record("DwmGetWindowAttribute(" + Hex(window) + "," + std::to_string(attribute) + ")" +
           (dwmapiFound ? "" : " not found"));
    if (!dwmapiFound || attribute != kDwmwaCloaked) return false;
    value = cloaked[window] ? 1 : 0;
    return true;
}

int FakePlatform::GetSystemMetrics(int index) {
    Record("GetSystemMetrics(" + std::to_string(index) + ")");
    return systemMetrics[index];
}

MonitorHandle FakePlatform::MonitorFromWindow(WindowHandle window, unsigned flags) {
    Record("MonitorFromWindow(" + Hex(window) + "," + std::to_string(flags) + ")" +
           (monitorFunctions ? "" : " not found"));
    return monitorFunctions ? monitorOf[window] : 0;
}

bool FakePlatform::GetMonitorArea(MonitorHandle monitor, ScreenArea& area) {
    Record("GetMonitorArea(" + Hex(monitor) + ")" + (monitorFunctions ? "" : " not found"));
    auto found = monitorAreas.find(monitor);
    if (!monitorFunctions || found == monitorAreas.end()) return false;
    area = found->second;
    return true;
}

KernelHandle FakePlatform::CreateMutexA(const char* name) {
    Record(std::string("CreateMutexA(") + name + ")");
    return mutexHandle;
}

WaitResult FakePlatform::WaitForSingleObject(KernelHandle object, unsigned timeoutMs) {
    Record("WaitForSingleObject(" + Hex(object) + "," + std::to_string(timeoutMs) + ")");
    return lockWait;
}

void FakePlatform::ReleaseMutex(KernelHandle mutex) { Record("ReleaseMutex(" + Hex(mutex) + ")"); }

void FakePlatform::CloseHandle(KernelHandle object) { Record("CloseHandle(" + Hex(object) + ")"); }

void FakePlatform::SetTimer(WindowHandle window, unsigned timer, unsigned intervalMs) {
    Record("SetTimer(" + Hex(window) + "," + std::to_string(timer) + "," +
           std::to_string(intervalMs) + ")");
}

void FakePlatform::KillTimer(WindowHandle window, unsigned timer) {
    Record("KillTimer(" + Hex(window) + "," + std::to_string(timer) + ")");
}

unsigned FakePlatform::GetTickCount() {
    Record("GetTickCount");
    return tickCount;
}

bool FakePlatform::RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                                  unsigned virtualKey) {
    Record("RegisterHotKey(" + Hex(window) + "," + std::to_string(id) + "," + Hex(modifiers) +
           "," + Hex(virtualKey) + ")");
    return !hotKeyTaken && !(noRepeatRefused && (modifiers & 0x4000) != 0);
}

void FakePlatform::UnregisterHotKey(WindowHandle window, unsigned id) {
    Record("UnregisterHotKey(" + Hex(window) + "," + std::to_string(id) + ")");
}

const char* FakePlatform::CommandLine() {
    Record("CommandLine");
    return commandLine.c_str();
}

void FakePlatform::MessageBoxA(const char* text, const char* title, unsigned style) {
    Record(std::string("MessageBoxA(") + text + "," + title + "," + Hex(style) + ")");
}

bool FakePlatform::CreateBackdropWindow(BackdropEvents& backdropEvents) {
    Record("CreateBackdropWindow");
    if (!createSucceeds) return false;
    events = &backdropEvents;
    return true;
}

WindowHandle FakePlatform::BackdropWindow() {
    Record("BackdropWindow");
    return backdropWindow;
}

bool FakePlatform::IsBackdropVisible() {
    Record("IsBackdropVisible");
    return backdropVisible;
}

void FakePlatform::HideBackdrop() {
    Record("HideBackdrop");
    backdropVisible = false;
}

bool FakePlatform::SetBackdropColour(std::int32_t colour) {
    Record("SetBackdropColour(" + Hex(static_cast<std::uint32_t>(colour)) + ")");
    if (!colourAccepted) return false;
    colours.push_back(colour);
    return true;
}

void FakePlatform::MoveBackdrop(int left, int top, int width, int height) {
    Record("MoveBackdrop(" + std::to_string(left) + "," + std::to_string(top) + "," +
           std::to_string(width) + "," + std::to_string(height) + ")");
}

bool FakePlatform::MakeBackdropLayered(bool clickThrough, std::uint8_t alpha) {
    Record("MakeBackdropLayered(" + std::string(clickThrough ? "click-through" : "opaque to clicks") +
           "," + std::to_string(alpha) + ")" + (layeredWindows ? "" : " not found"));
    if (!layeredWindows) return false;
    backdropAlpha = alpha;
    return true;
}

void FakePlatform::SetBackdropAlpha(std::uint8_t alpha) {
    Record("SetBackdropAlpha(" + std::to_string(alpha) + ")");
    backdropAlpha = alpha;
}

int FakePlatform::RunMessageLoop() {
    Record("RunMessageLoop");
    return messageLoopStatus;
}

}  // namespace velumbra
