// Small text helpers on counted character runs. The program keeps clear of
// std::string so that none of libstdc++ is linked into the executable.
#pragma once

#include <cstddef>

namespace velumbra {

struct Text {
    const char* data = nullptr;  // may be null when size is 0
    std::size_t size = 0;
};

Text MakeText(const char* zeroTerminated);

// Texts one after another, each ended by a zero (an empty one too), in
// place of a table of pointers: the one at index, counted from 0. The list
// must hold it.
Text TextAt(const char* list, std::size_t index);
// Where word is in such a list (ended by an empty text), A-Z read as a-z
// on both sides; the list's count where it is none of them.
std::size_t IndexIn(const char* list, Text word);

bool Equals(Text a, Text b);
// As Equals, with A-Z read as a-z on both sides.
bool EqualsIgnoringCase(Text a, Text b);

// What Find answers when the needle is not there.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// Position of the first occurrence of needle, counted from 0; kNotFound when
// none. Characters are compared exactly, case included.
std::size_t Find(Text haystack, Text needle);

inline bool Contains(Text haystack, Text needle) { return Find(haystack, needle) != kNotFound; }

// As Find, with the letters A-Z of haystack read as a-z: needle is written in
// lower case. Every switch the program looks for is ASCII.
std::size_t FindIgnoringCase(Text haystack, Text lowerCaseNeedle);

inline bool ContainsIgnoringCase(Text haystack, Text lowerCaseNeedle) {
    return FindIgnoringCase(haystack, lowerCaseNeedle) != kNotFound;
}

// The text just after the first occurrence of lowerCaseNeedle, found as
// FindIgnoringCase finds it; false, and rest untouched, when there is none.
bool FindAfterIgnoringCase(Text haystack, Text lowerCaseNeedle, Text& rest);

// The characters from position (counted from 0) to the end; empty past it.
Text From(Text text, std::size_t position);

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Writes texts one after another into a buffer of the caller's, always
// zero-terminated; what does not fit is cut off.
class TextWriter {
public:
    TextWriter(char* buffer, std::size_t capacity);
    TextWriter& Add(Text text);
    TextWriter& Add(const char* zeroTerminated) { return Add(MakeText(zeroTerminated)); }
    const char* c_str() const { return buffer_; }

private:
    char* buffer_;
    std::size_t capacity_;
    std::size_t size_ = 0;
};

}  // namespace velumbra
