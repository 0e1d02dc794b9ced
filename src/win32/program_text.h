// The program's texts on Windows NT are UTF-8, and the system's UTF-16:
// each way, as the system converts them (every NT has UTF-8).
#pragma once

#include <windows.h>

namespace velumbra {

// The count written, 0 where it did not fit or could not be read; the text
// is terminated where the room allows.
inline int ProgramTextOf(const wchar_t* text, int count, char* out, int size) {
    const int written = WideCharToMultiByte(CP_UTF8, 0, text, count, out, size, nullptr, nullptr);
    if (written > 0 && written < size) out[written] = '\0';
    return written;
}

// Strict: a program text that is no UTF-8 is refused, 0 (Windows 2000 SP4
// and later; before it, refused whole).
inline int SystemTextOf(const char* text, int count, wchar_t* out, int size, bool strict) {
    const int written =
        MultiByteToWideChar(CP_UTF8, strict ? MB_ERR_INVALID_CHARS : 0, text, count, out, size);
    if (written > 0 && written < size) out[written] = L'\0';
    return written;
}

}  // namespace velumbra
