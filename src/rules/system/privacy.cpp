#include "rules/system/privacy.h"

namespace velumbra {

namespace {

constexpr std::int32_t kWindows10 = 10;
constexpr std::int32_t kFirstBuildThatExcludes = 19041;

}  // namespace

bool CanKeepOutOfCaptures(const SystemVersion& version) {
    return version.major > kWindows10 ||
           (version.major == kWindows10 && version.build >= kFirstBuildThatExcludes);
}

}  // namespace velumbra
