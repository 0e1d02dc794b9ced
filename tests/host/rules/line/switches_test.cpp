// The users' reference (release/README.txt, the README.txt of the archive)
// tells of every switch of the list, each written as a word of its own: a
// new switch cannot be left out of it.
#include "rules/line/switches.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace velumbra {
namespace {

std::string Reference() {
    std::ifstream file(VELUMBRA_SOURCE_DIR "/release/README.txt");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Where name stands as itself: "/r" in "/r," or "/r and", not in "/rs".
bool Names(const std::string& text, const std::string& name) {
    const bool endsInValue = name.back() == '=';
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t after = at + name.size();
        const bool ends = endsInValue || after == text.size() ||
                          !std::isalnum(static_cast<unsigned char>(text[after]));
        const bool begins = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        if (ends && begins) return true;
    }
    return false;
}

TEST(TheUsersReference, TellsOfEverySwitch) {
    const std::string reference = Reference();
    ASSERT_GT(reference.size(), 1000u) << "release/README.txt not read";
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const Text name = SwitchName(static_cast<SwitchId>(i));
        const std::string written(name.data, name.size);
        SCOPED_TRACE(written);
        EXPECT_TRUE(Names(reference, written));
    }
    // A name inside a longer word is not told.
    EXPECT_FALSE(Names("velumbra /rs", "/r"));
    EXPECT_TRUE(Names("velumbra /r, /rs", "/r"));
}

}  // namespace
}  // namespace velumbra
