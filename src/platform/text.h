// Small text helpers on counted character runs. The program keeps clear of
// std::string so that none of libstdc++ is linked into the executable.
#pragma once

#include <cstddef>

namespace velumbra {

struct Text {
    const char* data = "";
    std::size_t size = 0;
};

Text MakeText(const char* zeroTerminated);

bool Equals(Text a, Text b);

// Position of the first occurrence of needle, counted from 1; 0 when none.
// Characters are compared exactly, case included.
std::size_t Find(Text haystack, Text needle);

inline bool Contains(Text haystack, Text needle) { return Find(haystack, needle) != 0; }

// The characters from position (counted from 1) to the end; empty past it.
Text TailFrom(Text text, std::size_t position);

// An owned, lower-cased copy of a text (letters A-Z only: every switch and
// digit the program looks for is ASCII).
class LowerCaseText {
public:
    explicit LowerCaseText(const char* source);
    ~LowerCaseText();
    LowerCaseText(const LowerCaseText&) = delete;
    LowerCaseText& operator=(const LowerCaseText&) = delete;

    // False when no memory could be had for the copy.
    bool ok() const { return buffer_ != nullptr; }
    Text text() const { return Text{buffer_ ? buffer_ : "", size_}; }

private:
    char* buffer_;
    std::size_t size_;
};

}  // namespace velumbra
