// The names of a list of "/class=", "/exclude=" or "/keep=": window classes,
// and programs (a name that ends in ".exe"), each with its kind as the
// reading found it, in the order written. A list keeps every name its line
// gives it, in a store of its own on the heap, as large as its names need,
// so that it outlives the text it was read from (a line "/set" sent).
#pragma once

#include <cstddef>

#include "base/text.h"

namespace velumbra {

// No command line is longer (CreateProcess's limit, its terminator included).
constexpr std::size_t kLongestCommandLine = 32767;
// No window class has a longer name: 256 characters, each at most 3 bytes
// in the program's text (UTF-8 on Windows NT), so a longer name never
// matches and is passed over.
constexpr std::size_t kLongestClassName = 3 * 256;

class NameList {
public:
    struct Name {
        Text text;
        bool program = false;  // ends in ".exe": a program's file name
    };

    NameList() = default;
    ~NameList();
    NameList(const NameList& other) { *this = other; }
    NameList& operator=(const NameList& other);

    // Adds the names of one list as written, separated by commas: "*" is no
    // name but makes every application window count; empty names, and names
    // longer than any class name, are passed over (an empty one is told).
    struct Added {
        bool emptyName = false;
        bool full = false;  // names that did not fit, or found no memory, were passed over
    };
    Added Add(Text list);
    void Clear();

    bool Empty() const { return size_ == 0; }
    // The next name from position (0: the first), moving it on; false past
    // the last.
    bool Next(std::size_t& position, Name& name) const;

    bool anyWindow = false;      // "*" among them
    bool namesPrograms = false;  // a program's name among them

private:
    bool AddName(Text name);
    // Room for size bytes in all; false where there is none to be had.
    bool Reserve(std::size_t size);

    // Each name as a byte of its kind (the high bit) and length, and two
    // bytes of the length where it is 127 or more, then its text. A
    // line spends a character on each name besides its text (a comma, or
    // the switch's "="), so every name of one line fits in kMostStored,
    // unless lists run inside one another ("/class=a/class=b").
    static constexpr std::size_t kMostStored = kLongestCommandLine + kLongestCommandLine / 128 + 2;
    static constexpr unsigned char kProgramBit = 0x80;
    static constexpr unsigned char kLongLength = 0x7F;  // the length follows, less 128
    char* store_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool full_ = false;  // a name did not fit: none after it is kept
};

}  // namespace velumbra
