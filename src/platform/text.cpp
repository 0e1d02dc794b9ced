#include "platform/text.h"

#include <cstdlib>
#include <cstring>

namespace velumbra {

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

Text TailFrom(Text text, std::size_t position) {
    if (position == 0 || position > text.size) return Text{text.data + text.size, 0};
    return Text{text.data + position - 1, text.size - (position - 1)};
}

LowerCaseText::LowerCaseText(const char* source) : buffer_(nullptr), size_(0) {
    Text from = MakeText(source);
    buffer_ = static_cast<char*>(std::malloc(from.size + 1));
    if (buffer_ == nullptr) return;
    for (std::size_t i = 0; i < from.size; ++i) {
        char c = from.data[i];
        buffer_[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    buffer_[from.size] = '\0';
    size_ = from.size;
}

LowerCaseText::~LowerCaseText() { std::free(buffer_); }

}  // namespace velumbra
