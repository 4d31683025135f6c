#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Zorvik {

/// The pacing of one placement. Start times are seconds since the first open, gaps are seconds of game time.
struct InterstitialConfig {
    std::string placement;
    float timeStartShow = 60;
    float timeBetween = 30;
    int sessionToShow = 1;
    bool enable = true;
    bool adsBreakEnable = true;
};

/// The remotely tunable pacing of all adverts.
struct AdsConfig {
    /// Throws `ForeignJson::Error` when a field has the wrong type.
    static AdsConfig Read(const nlohmann::json& json);

    /// The first entry for exactly this text, or null.
    [[nodiscard]] const InterstitialConfig* GetInterstitialConfig(std::string_view placement) const;
    /// An entry can switch the break on for its placement, but not off.
    [[nodiscard]] bool IsAdsBreakEnable(std::string_view placement) const;

    bool adsBreakEnable = true;
    bool isAdsBreakSmallRect = false;
    float timeStartToShowBanner = 0;
    float timeStartToShowMREC = 0;
    float timeStartToShowAppOpen = 0;
    bool showAppOpenFirst = true;
    float timeBetweenShowBannerCollapsible = 30;
    std::vector<InterstitialConfig> listInterConfig;
    float timeStartToShowInter = 60;
    float timeBetweenShowInter = 30;
};

}  // namespace Zorvik
