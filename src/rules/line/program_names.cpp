#include "rules/line/program_names.h"

namespace velumbra {

namespace {

constexpr const char kProgramSuffix[] = ".exe";

bool EndsFolder(char c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

bool IsProgramName(Text name) {
    const Text suffix = MakeText(kProgramSuffix);
    return name.size > suffix.size &&
           EqualsIgnoringCase(From(name, name.size - suffix.size), suffix);
}

Text ProgramFileName(Text path) {
    std::size_t start = path.size;
    while (start > 0 && !EndsFolder(path.data[start - 1])) --start;
    return From(path, start);
}

}  // namespace velumbra
