#pragma once

#include <map>
#include <optional>

#include "ZorvikSdk/Analytic/AdsConfig.h"
#include "ZorvikSdk/Base.h"

namespace Zorvik {

/// The remotely tunable settings; the remote keys are the field names. The defaults hold until the values arrive.
struct RemoteConfig {
    static RemoteConfig& CONFIG();
    static Event<>& eventLoadConfigComplete();
    static bool isTestMode();
    /// For the rest of the run: no start delays, gaps or session rules.
    static void SetTestMode(bool testMode = true);
    static void Init() {}

    /// Unknown keys are ignored. Throws `std::invalid_argument` when a text does not convert to its field's type.
    static RemoteConfig FromTexts(const std::map<std::string, std::string>& texts);
    [[nodiscard]] std::string ToJson() const;
    /// Reads `adsConfigStr` into `adsConfig`.
    void DecodeData();

    [[nodiscard]] bool IsUpAppVersion() const;
    [[nodiscard]] bool IsShowAppOpenFirst() const;
    [[nodiscard]] float GetTimeStartToShowBanner() const;
    [[nodiscard]] float GetTimeStartToShowMREC() const;
    [[nodiscard]] float GetTimeStartToShowAppOpen() const;
    [[nodiscard]] float GetTimeBetweenShowBannerCollapsible() const;
    [[nodiscard]] bool CheckInterstitialAvaiableInThisSession(std::string_view interPlacement) const;
    [[nodiscard]] float GetTimeStartToShowInterstitial(std::string_view interPlacement) const;
    [[nodiscard]] float GetTimeBetweenShowInterstitial(std::string_view interPlacement) const;
    [[nodiscard]] bool IsAdsBreakEnable(std::string_view placement) const;
    [[nodiscard]] bool IsAdsBreakSmallRect() const;
    [[nodiscard]] bool IsBlockInterstitial(std::string_view placment) const;

    int testInt = 12;
    std::string testStr = "hello12";
    int upAppVersion = -1;
    std::string adsConfigStr;
    bool logEnable = true;
    bool checkNoInternetEnable = false;
    /// The share of a purchase's price that is reported to attribution.
    float ratioIAP = 0.7f;
    std::optional<AdsConfig> adsConfig = AdsConfig();

private:
    [[nodiscard]] const InterstitialConfig* EntryFor(std::string_view placement) const;
    /// 0 in test mode, else the general value.
    [[nodiscard]] float Delay(float AdsConfig::*general, float withoutAdsConfig) const;
};

}  // namespace Zorvik
