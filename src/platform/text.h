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

// As Find, with the letters A-Z of haystack read as a-z: needle is written in
// lower case. Every switch the program looks for is ASCII.
std::size_t FindIgnoringCase(Text haystack, Text lowerCaseNeedle);

inline bool ContainsIgnoringCase(Text haystack, Text lowerCaseNeedle) {
    return FindIgnoringCase(haystack, lowerCaseNeedle) != 0;
}

// As Equals, with A-Z read as a-z on both sides.
bool EqualsIgnoringCase(Text a, Text b);

// The characters from position (counted from 1) to the end; empty past it.
Text TailFrom(Text text, std::size_t position);

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The characters from the start up to the first blank or tab.
Text UpToBlank(Text text);

}  // namespace velumbra
