#include "win32/win32_program_run.h"

#include <new>

#include "base/protocol.h"
#include "rules/keys/hot_key.h"
#include "rules/line/command_line.h"
#include "win32/handles.h"
#include "win32/program_text.h"
#include "win32/timer_callbacks.h"

namespace velumbra {

static_assert(kModAlt == MOD_ALT && kModControl == MOD_CONTROL && kModShift == MOD_SHIFT &&
                  kModWin == MOD_WIN && kModNoRepeat == 0x4000,
              "hot-key modifiers");
// Windows NT gives it in Unicode, kept as UTF-8; Windows 95 and 98 in the
// ANSI code page.
const char* Win32ProgramRun::CommandLine() {
    const auto getCommandLineW =
        late_.Unicode() ? late_.Get<LateFunction::GetCommandLineW>() : nullptr;
    const wchar_t* wide = getCommandLineW != nullptr ? getCommandLineW() : nullptr;
    if (wide == nullptr) return ArgumentText(GetCommandLineA());
    if (!commandLine_.Holds()) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        commandLine_ = OwnedHeapText(size > 0 ? new (std::nothrow) char[static_cast<unsigned>(size)]
                                              : nullptr);
        if (!commandLine_.Holds()) return ArgumentText(GetCommandLineA());
        ProgramTextOf(wide, -1, commandLine_.Get(), size);
    }
    return ArgumentText(commandLine_.Get());
}

// The record is zeroed and sized first: a failing query leaves 0.
SystemVersion Win32ProgramRun::Version() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    GetVersionExA(&version);
#pragma GCC diagnostic pop
    SystemVersion read;
    read.major = static_cast<std::int32_t>(version.dwMajorVersion);
    read.minor = static_cast<std::int32_t>(version.dwMinorVersion);
    // The systems of major version 4 keep their version in its high word.
    read.build = static_cast<std::int32_t>(version.dwBuildNumber & 0xFFFF);
    return read;
}

unsigned Win32ProgramRun::TickCount() { return GetTickCount(); }

KernelHandle Win32ProgramRun::OpenLock(const char* name) {
    return FromHandle(CreateMutexA(nullptr, FALSE, name));
}

WaitResult Win32ProgramRun::WaitForLock(KernelHandle lock, unsigned timeoutMs) {
    switch (WaitForSingleObject(ToHandle(lock), timeoutMs)) {
        case WAIT_OBJECT_0: return WaitResult::Signalled;
        case WAIT_ABANDONED: return WaitResult::Abandoned;
        case WAIT_TIMEOUT: return WaitResult::TimedOut;
        default: return WaitResult::Failed;
    }
}

void Win32ProgramRun::LetGoOfLock(KernelHandle lock) { ReleaseMutex(ToHandle(lock)); }

void Win32ProgramRun::CloseLock(KernelHandle lock) { CloseHandle(ToHandle(lock)); }

WindowHandle Win32ProgramRun::FindWindowOf(const char* className, const char* caption) {
    return FromHwnd(FindWindowA(className, caption));
}

// The whole wait, always: with SMTO_ABORTIFHUNG a window the system already
// takes for hung (one that answered nothing for 5 s, as after an earlier
// start's wait) would be given up on at once, and one that answers again
// within the limit never asked.
bool Win32ProgramRun::SendCloseRequest(WindowHandle window, unsigned timeoutMs) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(ToHwnd(window), kCloseRequestMessage, 0, 0, SMTO_NORMAL, timeoutMs,
                               &result) != 0;
}

// The line is the tail of the start's command line: its terminator follows
// it, and goes with it.
bool Win32ProgramRun::SendCommand(WindowHandle window, Text line, unsigned long tag,
                                  unsigned timeoutMs, long& answer) {
    COPYDATASTRUCT data{};
    data.dwData = tag;
    data.cbData = static_cast<DWORD>(line.size + 1);
    data.lpData = const_cast<char*>(line.data);
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(ToHwnd(window), kCommandMessage, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_NORMAL, timeoutMs, &result) == 0)
        return false;
    answer = static_cast<long>(result);
    return true;
}

bool Win32ProgramRun::WindowExists(WindowHandle window) { return IsWindow(ToHwnd(window)) != 0; }

// On Windows NT in Unicode, as the text may quote the line's own words.
void Win32ProgramRun::ShowBox(const char* text, const char* title, BoxIcon icon) {
    const UINT style = icon == BoxIcon::Warning ? MB_ICONWARNING : MB_ICONINFORMATION;
    const TimerCallbacksRefused refused;
    const auto messageBoxW = late_.Unicode() ? late_.Get<LateFunction::MessageBoxW>() : nullptr;
    constexpr int kMost = 2048, kTitle = 32;
    wchar_t wideText[kMost], wideTitle[kTitle];
    if (messageBoxW != nullptr && SystemTextOf(text, -1, wideText, kMost, false) > 0 &&
        SystemTextOf(title, -1, wideTitle, kTitle, false) > 0)
        messageBoxW(nullptr, wideText, wideTitle, style);
    else
        MessageBoxA(nullptr, text, title, style);
}

bool Win32ProgramRun::RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                                     unsigned virtualKey) {
    return ::RegisterHotKey(ToHwnd(window), static_cast<int>(id), modifiers, virtualKey) != 0;
}

void Win32ProgramRun::UnregisterHotKey(WindowHandle window, unsigned id) {
    ::UnregisterHotKey(ToHwnd(window), static_cast<int>(id));
}

bool Win32ProgramRun::IsKeyDown(unsigned virtualKey) {
    // The high bit: down now.
    return (GetAsyncKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

int Win32ProgramRun::RunMessageLoop() {
    MSG message;
    // No TranslateMessage: the backdrop reads key-down alone, and characters
    // made from every key would only queue messages that nobody reads.
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        if (!IsTimerCallback(message)) DispatchMessageA(&message);
    return static_cast<int>(message.wParam);
}

}  // namespace velumbra
