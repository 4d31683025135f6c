/*
 * Reads the publisher settings from a JSON asset into one shared object. A table that pairs JSON
 * names with text members drives both reading and trimming. The first call of CONFIG loads the
 * asset; if that fails, the error is logged and callers get null.
 */
#include "ZorvikSdk/ZorvikConfig.h"

#include <fmt/core.h>

#include "ZorvikSdk/Text.h"
#include "engine/core/Global.h"
#include "engine/core/JsonAsset.h"
#include "engine/core/Log.h"

namespace Zorvik {
namespace {

// A new text member needs a row here. Without one it keeps its default, whatever the asset says,
// and is not trimmed.
constexpr std::pair<std::string_view, std::string ZorvikConfig::*> kTexts[] = {
    {"iconGame", &ZorvikConfig::iconGame},
    {"appToken", &ZorvikConfig::appToken},
    {"logServerHost", &ZorvikConfig::logServerHost},
    {"logServerCaFile", &ZorvikConfig::logServerCaFile},
    {"socketServerAddress", &ZorvikConfig::socketServerAddress},
    {"socketServerCaFile", &ZorvikConfig::socketServerCaFile},
    {"urlGameBase", &ZorvikConfig::urlGameBase},
    {"privacyUrlDrennic", &ZorvikConfig::privacyUrlDrennic},
    {"privacyUrlUlvane", &ZorvikConfig::privacyUrlUlvane},
    {"admobBanner", &ZorvikConfig::admobBanner},
    {"admobBannerCollapsible", &ZorvikConfig::admobBannerCollapsible},
    {"admobInterstitial", &ZorvikConfig::admobInterstitial},
    {"admobNative", &ZorvikConfig::admobNative},
    {"admobRewarded", &ZorvikConfig::admobRewarded},
    {"admobAppOpen", &ZorvikConfig::admobAppOpen},
    {"admobBannerIos", &ZorvikConfig::admobBannerIos},
    {"admobBannerCollapsibleIos", &ZorvikConfig::admobBannerCollapsibleIos},
    {"admobInterstitialIos", &ZorvikConfig::admobInterstitialIos},
    {"admobNativeIos", &ZorvikConfig::admobNativeIos},
    {"admobRewardedIos", &ZorvikConfig::admobRewardedIos},
    {"admobAppOpenIos", &ZorvikConfig::admobAppOpenIos},
    {"maxSdkKey", &ZorvikConfig::maxSdkKey},
    {"maxBanner", &ZorvikConfig::maxBanner},
    {"maxInterstitial", &ZorvikConfig::maxInterstitial},
    {"maxRewarded", &ZorvikConfig::maxRewarded},
    {"maxMREC", &ZorvikConfig::maxMREC},
    {"maxAppOpen", &ZorvikConfig::maxAppOpen},
    {"maxBannerIos", &ZorvikConfig::maxBannerIos},
    {"maxInterstitialIos", &ZorvikConfig::maxInterstitialIos},
    {"maxRewardedIos", &ZorvikConfig::maxRewardedIos},
    {"maxMRECIos", &ZorvikConfig::maxMRECIos},
    {"maxAppOpenIos", &ZorvikConfig::maxAppOpenIos},
    {"maxBannerBottom", &ZorvikConfig::maxBannerBottom},
    {"maxBannerBottomIos", &ZorvikConfig::maxBannerBottomIos},
    {"ironKey", &ZorvikConfig::ironKey},
    {"ironRewarded", &ZorvikConfig::ironRewarded},
    {"adjustAppToken", &ZorvikConfig::adjustAppToken},
    {"adjustIapToken", &ZorvikConfig::adjustIapToken},
};

void Trim(ZorvikConfig& config) {
    // The trimmed view points into the field itself, so a new string is made before the field is
    // replaced. A text of nothing but white space becomes empty.
    for (const auto& [name, field] : kTexts) config.*field = std::string(Trimmed(config.*field));
}

ZorvikConfig Read(const JsonAsset& json) {
    ZorvikConfig config;
    // Without this entry the studio stays DRENNIC, the member's default.
    if (json.Has("studio")) {
        config.studio =
            json["studio"].OneOf<GameStudio>({{"ULVANE", GameStudio::ULVANE}, {"DRENNIC", GameStudio::DRENNIC}});
    }
    config.logServerPort = json.Get("logServerPort", config.logServerPort);
    config.freeAds = json.Get("freeAds", false);
    config.admobTestAdsOnDevelopmentBuild = json.Get("admobTestAdsOnDevelopmentBuild", false);
    // The member's present value is passed as the fallback, so logServerHost stays "localhost"
    // when the asset does not name it.
    for (const auto& [name, field] : kTexts) config.*field = json.Get(name, config.*field);
    // Trimming here means that a path of mere spaces passes for empty in later tests, such as the
    // one for logServerCaFile.
    Trim(config);
    return config;
}

struct Loaded {
    // Catching the error lets the construction finish, so the failed load is remembered and not
    // tried again. Exceptions other than runtime_error pass through.
    Loaded() {
        try {
            // The file is named after the type, so renaming the struct or its namespace changes
            // which asset is looked for.
            const std::string name = FullTypeName(typeid(ZorvikConfig));
            s_config = Read(JsonAsset::Load(fmt::format("{}/{}.json", ZorvikConfig::s_rootFolderName, name)));
        } catch (const std::runtime_error& error) {
            Log::Error("The publisher configuration cannot be loaded: {}", error.what());
        }
    }

    // Assigned after the whole asset has been read, so it holds complete settings or none.
    std::optional<ZorvikConfig> s_config;
};

}  // namespace

ZorvikConfig* ZorvikConfig::CONFIG() {
    std::optional<ZorvikConfig>& config = Global<Loaded>().s_config;
    return config ? &*config : nullptr;
}

// Loading has trimmed the texts already; this matters for those that were changed in memory since.
void ZorvikConfig::Init() {
    if (ZorvikConfig* config = CONFIG()) Trim(*config);
}

}  // namespace Zorvik
