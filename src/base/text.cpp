#include "base/text.h"

namespace velumbra {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const char* a, const char* b, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool SameExactly(const char* a, const char* b, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

using SameRun = bool (*)(const char* a, const char* b, std::size_t size);

std::size_t FindWith(Text haystack, Text needle, SameRun same) {
    if (needle.size > haystack.size) return kNotFound;
    for (std::size_t at = 0; at + needle.size <= haystack.size; ++at) {
        if (same(haystack.data + at, needle.data, needle.size)) return at;
    }
    return kNotFound;
}

}  // namespace

Text MakeText(const char* zeroTerminated) {
    if (zeroTerminated == nullptr) return Text{};
    std::size_t size = 0;
    while (zeroTerminated[size] != '\0') ++size;
    return Text{zeroTerminated, size};
}

std::size_t IndexIn(const char* list, Text word) {
    std::size_t index = 0;
    for (Text name = MakeText(list); name.size != 0; name = MakeText(name.data + name.size + 1)) {
        if (EqualsIgnoringCase(word, name)) return index;
        ++index;
    }
    return index;
}

Text TextAt(const char* list, std::size_t index) {
    for (; index > 0; --index) list += MakeText(list).size + 1;
    return MakeText(list);
}

bool Equals(Text a, Text b) { return a.size == b.size && SameExactly(a.data, b.data, a.size); }

bool EqualsIgnoringCase(Text a, Text b) {
    return a.size == b.size && SameIgnoringCase(a.data, b.data, a.size);
}

std::size_t Find(Text haystack, Text needle) { return FindWith(haystack, needle, SameExactly); }

std::size_t FindIgnoringCase(Text haystack, Text lowerCaseNeedle) {
    return FindWith(haystack, lowerCaseNeedle, SameIgnoringCase);
}

bool FindAfterIgnoringCase(Text haystack, Text lowerCaseNeedle, Text& rest) {
    const std::size_t at = FindIgnoringCase(haystack, lowerCaseNeedle);
    if (at == kNotFound) return false;
    rest = From(haystack, at + lowerCaseNeedle.size);
    return true;
}

Text From(Text text, std::size_t position) {
    if (position > text.size) position = text.size;
    return Text{text.data + position, text.size - position};
}

TextWriter::TextWriter(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {
    if (capacity_ > 0) buffer_[0] = '\0';
}

TextWriter& TextWriter::Add(Text text) {
    for (std::size_t i = 0; i < text.size && size_ + 1 < capacity_; ++i)
        buffer_[size_++] = text.data[i];
    if (capacity_ > 0) buffer_[size_] = '\0';
    return *this;
}

}  // namespace velumbra
