#include "rules/system/system_facts.h"

namespace velumbra {

namespace {

constexpr std::int32_t kWindows2000 = 5;
constexpr std::int32_t kWindows98Minor = 10;  // 98 is 4.10, 95 and NT 4.0 are 4.0
constexpr std::int32_t kWindows10 = 10;
constexpr std::int32_t kFirstBuildThatExcludes = 19041;

}  // namespace

SystemFacts FactsOf(const SystemVersion& version) {
    SystemFacts facts;
    facts.shellHookWindow = version.major >= kWindows2000;
    facts.trayRecordOf2000 = facts.shellHookWindow;
    facts.windowEvents = facts.shellHookWindow ||
                         (version.major == kWindows2000 - 1 && version.minor >= kWindows98Minor);
    facts.keepsOutOfCaptures =
        version.major > kWindows10 ||
        (version.major == kWindows10 && version.build >= kFirstBuildThatExcludes);
    return facts;
}

}  // namespace velumbra
