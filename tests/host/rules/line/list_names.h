// A list's names as text, for the tests that read what a line gave.
#pragma once

#include <string>

#include "rules/line/name_list.h"

namespace velumbra {

// The names in order, joined by "|"; a program's marked with a trailing "!"
// where asked.
inline std::string Names(const NameList& list, bool markPrograms = false) {
    std::string joined;
    NameList::Name name;
    for (std::size_t at = 0; list.Next(at, name);) {
        if (!joined.empty()) joined += "|";
        joined.append(name.text.data, name.text.size);
        if (markPrograms && name.program) joined += "!";
    }
    return joined;
}

inline std::size_t CountOf(const NameList& list) {
    std::size_t count = 0;
    NameList::Name name;
    for (std::size_t at = 0; list.Next(at, name);) ++count;
    return count;
}

}  // namespace velumbra
