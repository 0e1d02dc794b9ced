#include "platform/text.h"

#include <cstring>

namespace velumbra {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const char* a, const char* b, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool SameExactly(const char* a, const char* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

using SameRun = bool (*)(const char* a, const char* b, std::size_t size);

std::size_t FindWith(Text haystack, Text needle, SameRun same) {
    if (needle.size > haystack.size) return 0;
    for (std::size_t at = 0; at + needle.size <= haystack.size; ++at) {
        if (same(haystack.data + at, needle.data, needle.size)) return at + 1;
    }
    return 0;
}

}  // namespace

Text MakeText(const char* zeroTerminated) {
    if (zeroTerminated == nullptr) return Text{};
    return Text{zeroTerminated, std::strlen(zeroTerminated)};
}

bool Equals(Text a, Text b) { return a.size == b.size && SameExactly(a.data, b.data, a.size); }

std::size_t Find(Text haystack, Text needle) { return FindWith(haystack, needle, SameExactly); }

std::size_t FindIgnoringCase(Text haystack, Text lowerCaseNeedle) {
    return FindWith(haystack, lowerCaseNeedle, SameIgnoringCase);
}

bool EqualsIgnoringCase(Text a, Text b) {
    return a.size == b.size && SameIgnoringCase(a.data, b.data, a.size);
}

Text TailFrom(Text text, std::size_t position) {
    if (position == 0 || position > text.size) return Text{text.data + text.size, 0};
    return Text{text.data + position - 1, text.size - (position - 1)};
}

Text UpToBlank(Text text) {
    std::size_t size = 0;
    while (size < text.size && !IsBlank(text.data[size])) ++size;
    return Text{text.data, size};
}

}  // namespace velumbra
