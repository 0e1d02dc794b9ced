#include "rules/line/packed_text.h"

namespace velumbra {

namespace {

constexpr unsigned char kCopyFlag = 0x80;
constexpr unsigned kLengthShift = 3;
constexpr unsigned kLengthMask = 0x0F;
constexpr unsigned kBackHighMask = 0x07;

}  // namespace

std::size_t UnpackText(const unsigned char* packed, std::size_t size, char* out,
                       std::size_t capacity) {
    if (capacity == 0) return 0;
    char* at = out;
    char* const last = out + capacity - 1;  // the terminator's place
    const unsigned char* const end = packed + size;
    while (packed != end) {
        const unsigned char c = *packed++;
        // A byte of text is copied from where it stands.
        const char* from = reinterpret_cast<const char*>(packed - 1);
        std::size_t length = 1;
        if (c >= kCopyFlag) {
            if (packed == end) break;
            const std::size_t back =
                ((static_cast<std::size_t>(c & kBackHighMask) << 8) | *packed++) + 1;
            if (back > static_cast<std::size_t>(at - out)) break;
            from = at - back;
            length = ((c >> kLengthShift) & kLengthMask) + kShortestCopy;
        }
        if (length > static_cast<std::size_t>(last - at)) break;
        while (length-- > 0) *at++ = *from++;
    }
    *at = '\0';
    return static_cast<std::size_t>(at - out);
}

}  // namespace velumbra
