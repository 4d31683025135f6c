/*
 * Builds the advert pacing from JSON and looks up the entry of a placement. Objects start from
 * their in-class defaults before the fields are read over them.
 */
#include "ZorvikSdk/Analytic/AdsConfig.h"

#include "engine/net/ForeignJson.h"

namespace Zorvik {
namespace {

namespace ForeignJson = engine::ForeignJson;

InterstitialConfig ReadEntry(const nlohmann::json& json) {
    InterstitialConfig entry;
    ForeignJson::Read(json, "placement", entry.placement);
    ForeignJson::Read(json, "timeStartShow", entry.timeStartShow);
    ForeignJson::Read(json, "timeBetween", entry.timeBetween);
    ForeignJson::Read(json, "sessionToShow", entry.sessionToShow);
    ForeignJson::Read(json, "enable", entry.enable);
    ForeignJson::Read(json, "adsBreakEnable", entry.adsBreakEnable);
    return entry;
}

}  // namespace

AdsConfig AdsConfig::Read(const nlohmann::json& json) {
    AdsConfig config;
    ForeignJson::Read(json, "adsBreakEnable", config.adsBreakEnable);
    ForeignJson::Read(json, "isAdsBreakSmallRect", config.isAdsBreakSmallRect);
    ForeignJson::Read(json, "timeStartToShowBanner", config.timeStartToShowBanner);
    ForeignJson::Read(json, "timeStartToShowMREC", config.timeStartToShowMREC);
    ForeignJson::Read(json, "timeStartToShowAppOpen", config.timeStartToShowAppOpen);
    ForeignJson::Read(json, "showAppOpenFirst", config.showAppOpenFirst);
    ForeignJson::Read(json, "timeBetweenShowBannerCollapsible", config.timeBetweenShowBannerCollapsible);
    ForeignJson::Read(json, "timeStartToShowInter", config.timeStartToShowInter);
    ForeignJson::Read(json, "timeBetweenShowInter", config.timeBetweenShowInter);

    // A missing list becomes null, and iterating a null value runs no rounds, so both leave
    // `listInterConfig` empty.
    const nlohmann::json entries = json.value("listInterConfig", nlohmann::json());
    // Needed because the loop would also accept other types: it would walk an object's values, or
    // take a lone number as one entry.
    if (!entries.is_null() && !entries.is_array()) throw ForeignJson::Error("\"listInterConfig\" is not a list");
    for (const nlohmann::json& entry : entries) {
        if (!entry.is_null()) config.listInterConfig.push_back(ReadEntry(entry));
    }
    return config;
}

const InterstitialConfig* AdsConfig::GetInterstitialConfig(std::string_view placement) const {
    // With duplicate placements the first entry wins. The pointer goes into `listInterConfig`, so
    // it is valid only while that list is unchanged.
    const auto found = std::ranges::find(listInterConfig, placement, &InterstitialConfig::placement);
    // Empty text gets null even when an entry was read without a placement and so has an empty
    // one.
    return placement.empty() || found == listInterConfig.end() ? nullptr : &*found;
}

bool AdsConfig::IsAdsBreakEnable(std::string_view placement) const {
    const InterstitialConfig* entry = GetInterstitialConfig(placement);
    // A placement without an entry follows the general switch.
    return adsBreakEnable || (entry != nullptr && entry->adsBreakEnable);
}

}  // namespace Zorvik
