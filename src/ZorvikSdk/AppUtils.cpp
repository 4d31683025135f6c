/*
 * Derives a numeric version code from the application's version text and the A/B variant, and
 * gives the current time as whole numbers.
 */
#include "ZorvikSdk/AppUtils.h"

#include "ZorvikSdk/Text.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Zorvik::AppUtils {
namespace {

constexpr int kVariantsPerVersion = 1000;

struct Cache {
    std::optional<int> appVersion;
};

// "1.7.3" and "2.7" both give 7, but "2.7.3" gives none, since a third part is accepted only after
// a leading 1.
std::optional<int> MinorNumber(std::string_view version) {
    const size_t firstDot = version.find('.');
    if (firstDot == std::string_view::npos) return {};
    const std::string_view rest = version.substr(firstDot + 1);
    const size_t secondDot = rest.find('.');
    if (secondDot != std::string_view::npos && ParseText<int>(version.substr(0, firstDot)) != 1) return {};
    return ParseText<int>(rest.substr(0, secondDot));
}

}  // namespace

int64_t CurrentTimeMiliseconds() {
    return static_cast<int64_t>(Time::Unix() * 1000);
}

int64_t CurrentTimeSeconds() {
    return CurrentTimeMiliseconds() / 1000;
}

std::optional<int> VersionCode(std::string_view version, int abTestId) {
    const std::optional<int> minor = MinorNumber(version);
    if (!minor) {
        Log::Error("Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...");
        return {};
    }
    // "1.7" with variant 3 gives 7003. Variants must stay below 1000 to keep clear of the next
    // minor number's codes.
    return abTestId < 0 ? *minor : abTestId + *minor * kVariantsPerVersion;
}

int GetAppVersion() {
    std::optional<int>& appVersion = Global<Cache>().appVersion;
    // The variant is read here, so changing it after a successful call has no effect.
    if (!appVersion) appVersion = VersionCode(App::Version(), ZorvikSdk::State().abTestId);
    return appVersion.value_or(kFallbackVersionCode);
}

}  // namespace Zorvik::AppUtils
