// The help's packed form read back: bytes of text, copies of earlier text,
// and input that would read or write out of bounds.
#include "rules/line/packed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velumbra {
namespace {

// A copy of length bytes from back bytes before, as the packing writes it.
std::vector<unsigned char> Copy(unsigned length, unsigned back) {
    const unsigned code = ((length - kShortestCopy) << 11) | (back - 1);
    return {static_cast<unsigned char>(0x80 | (code >> 8)), static_cast<unsigned char>(code)};
}

std::vector<unsigned char> Join(std::initializer_list<std::vector<unsigned char>> parts) {
    std::vector<unsigned char> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(PackedText, ReadsBack) {
    std::string far;
    for (int i = 0; i < 2048; ++i) far += static_cast<char>('a' + i % 26);
    const struct {
        const char* what;
        std::vector<unsigned char> packed;
        std::size_t capacity;
        std::string text;
    } rows[] = {
        {"text alone", Bytes("abc"), 16, "abc"},
        {"nothing", {}, 16, ""},
        {"a copy", Join({Bytes("ab"), Copy(3, 2)}), 16, "ababa"},
        {"a copy of the byte before, repeated", Join({Bytes("a"), Copy(5, 1)}), 16, "aaaaaa"},
        {"the longest copy from the furthest back", Join({Bytes(far), Copy(18, 2048)}), 4096,
         far + far.substr(0, 18)},
        {"a copy from before the start: the text so far", Join({Bytes("a"), Copy(3, 2)}), 16, "a"},
        {"a copy cut off: the text so far", Join({Bytes("ab"), {0x80}}), 16, "ab"},
        {"more text than room: what fits", Bytes("abcdef"), 4, "abc"},
        {"a copy that does not fit: the text before it", Join({Bytes("ab"), Copy(3, 2)}), 4, "ab"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<char> out(row.capacity + 1, 'X');
        const std::size_t size =
            UnpackText(row.packed.data(), row.packed.size(), out.data(), row.capacity);
        EXPECT_EQ(std::string(out.data(), size), row.text);
        EXPECT_EQ(out[size], '\0');
        EXPECT_EQ(out[row.capacity], 'X');  // nothing written past the room given
    }
}

TEST(PackedText, WritesNothingWithNoRoom) {
    const unsigned char packed[] = {'a'};
    char out = 'X';
    EXPECT_EQ(UnpackText(packed, sizeof packed, &out, 0), 0u);
    EXPECT_EQ(out, 'X');
}

}  // namespace
}  // namespace velumbra
