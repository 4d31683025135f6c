#pragma once

#include <string>
#include <string_view>

#include "ZorvikSdk/Base.h"

namespace Zorvik {

enum class GameStudio { ULVANE, DRENNIC };

/// The build's publisher settings, read from assets/ZorvikSdk/Zorvik.ZorvikConfig.json.
struct ZorvikConfig {
    static constexpr std::string_view s_rootFolderName = "ZorvikSdk";

    /// Loads the asset on first use. Null when it cannot be loaded, which is logged once.
    static ZorvikConfig* CONFIG();
    /// Trims the white space round every text of `CONFIG`.
    static void Init();

    // Game
    GameStudio studio = GameStudio::DRENNIC;
    std::string iconGame;

    // Server
    std::string appToken = "fabl";
    std::string logServerHost = "localhost";
    int logServerPort = 8181;
    /// The certificates that the log server is checked against; empty means the system's.
    std::string logServerCaFile;
    /// For a scene that carries the leaderboard channel. An empty address means the channel's own default.
    std::string socketServerAddress, socketServerCaFile;

    // Common
    bool freeAds = false;
    /// Completed by the application identifier.
    std::string urlGameBase;
    std::string privacyUrlDrennic, privacyUrlUlvane;

    // Advert services
    std::string admobBanner, admobBannerCollapsible, admobInterstitial, admobNative, admobRewarded, admobAppOpen;
    std::string admobBannerIos, admobBannerCollapsibleIos, admobInterstitialIos, admobNativeIos, admobRewardedIos,
        admobAppOpenIos;
    bool admobTestAdsOnDevelopmentBuild = false;

    std::string maxSdkKey = "placeholder-key_0000000000000000000000000000000000000000000000000000000000000000000000";
    /// The unit ids in use. A format with an empty id is not set up.
    std::string maxBanner, maxInterstitial, maxRewarded, maxMREC, maxAppOpen;
    std::string maxBannerIos, maxInterstitialIos, maxRewardedIos, maxMRECIos, maxAppOpenIos;
    std::string maxBannerBottom, maxBannerBottomIos;

    std::string ironKey, ironRewarded;

    // Attribution
    /// Must not be empty.
    std::string adjustAppToken;
    std::string adjustIapToken;
};

}  // namespace Zorvik
