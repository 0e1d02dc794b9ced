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

}  // namespace

Text MakeText(const char* zeroTerminated) {
    if (zeroTerminated == nullptr) return Text{};
    return Text{zeroTerminated, std::strlen(zeroTerminated)};
}

bool Equals(Text a, Text b) { return a.size == b.size && std::memcmp(a.data, b.data, a.size) == 0; }

std::size_t Find(Text haystack, Text needle) {
    if (needle.size > haystack.size) return 0;
    for (std::size_t at = 0; at + needle.size <= haystack.size; ++at) {
        if (std::memcmp(haystack.data + at, needle.data, needle.size) == 0) return at + 1;
    }
    return 0;
}

std::size_t FindIgnoringCase(Text haystack, Text lowerCaseNeedle) {
    if (lowerCaseNeedle.size > haystack.size) return 0;
    for (std::size_t at = 0; at + lowerCaseNeedle.size <= haystack.size; ++at) {
        if (SameIgnoringCase(haystack.data + at, lowerCaseNeedle.data, lowerCaseNeedle.size))
            return at + 1;
    }
    return 0;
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
    while (size < text.size && text.data[size] != ' ' && text.data[size] != '\t') ++size;
    return Text{text.data, size};
}

}  // namespace velumbra
