// What a system has, by its version: the shell's notifications by window or
// by ordinal 181, events about windows, the icon's record, and captures.
#include "rules/system/system_facts.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

TEST(FactsOf, EachFromTheVersionThatBroughtIt) {
    constexpr std::int32_t kSigned5 = static_cast<std::int32_t>(0x80000005u);
    struct Row {
        SystemVersion version;
        bool shellHookWindow, windowEvents, trayRecordOf2000, keepsOutOfCaptures;
    };
    const Row rows[] = {
        {{0, 0, 0}, false, false, false, false},  // the query failed
        {{3, 95, 0}, false, false, false, false},
        {{4, 0, 950}, false, false, false, false},   // 95, NT 4.0
        {{4, 10, 1998}, false, true, false, false},  // 98
        {{4, 90, 3000}, false, true, false, false},  // Me
        {{kSigned5, 0, 0}, false, false, false, false},
        {{5, 0, 2195}, true, true, true, false},    // 2000
        {{6, 1, 7601}, true, true, true, false},    // 7
        {{6, 3, 9600}, true, true, true, false},    // 8.1
        {{10, 0, 18363}, true, true, true, false},  // 10, 1909
        {{10, 0, 19040}, true, true, true, false},
        {{10, 0, 19041}, true, true, true, true},  // 10, 2004
        {{10, 0, 22631}, true, true, true, true},  // 11
        {{11, 0, 0}, true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.version.major) + "." + std::to_string(row.version.minor) +
                     "." + std::to_string(row.version.build));
        const SystemFacts facts = FactsOf(row.version);
        EXPECT_EQ(facts.shellHookWindow, row.shellHookWindow);
        EXPECT_EQ(facts.windowEvents, row.windowEvents);
        EXPECT_EQ(facts.trayRecordOf2000, row.trayRecordOf2000);
        EXPECT_EQ(facts.keepsOutOfCaptures, row.keepsOutOfCaptures);
    }
}

}  // namespace
}  // namespace velumbra
