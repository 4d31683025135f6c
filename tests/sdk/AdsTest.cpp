/*
 * Asks for adverts of each format, lets time run and judges the result by what opens, what the
 * callbacks answer and what reaches the log server. Apart from the free-advert test, each test
 * first starts the SDK and gives the formats time to load. Callbacks append one mark each to a
 * shared string, so one comparison checks their order, outcome and number. Reading the sent
 * requests also removes them, so a check covers what came since the last one.
 */
#include "SdkFixture.h"
#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"
#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/Scene/SplashScene.h"
#include "engine/audio/AudioSilence.h"
#include "engine/core/Time.h"

namespace sdk_test {
namespace {

namespace Ads = ZorvikAdsSdk;

struct AdsTest : SdkFixture {
    /// Starts the SDK past the splash, and waits until every format has loaded.
    void StartLoaded(const std::string& remoteConfig = "{}") {
        WriteRemoteConfig(remoteConfig);
        SplashScene::inSplash() = false;
        ZorvikSdk::SetAbTestId(10);  // makes the version code at least 10
        Start();
        app.Run(4);
    }
    static AdService& Service() { return AdService::Current(); }
    // Needs a full-screen advert up, since OnScreen is used unchecked. The close may be refused,
    // as an interstitial does at 0.9 seconds.
    void CloseAfter(double seconds) {
        app.Run(seconds);
        Service().OnScreen()->Close();
    }
    Callback<> Note(char mark) {
        return {App::Current(), [this, mark] { answers += mark; }};
    }
    Callback<bool> NoteReward() {
        return {App::Current(), [this](bool earned) { answers += earned ? '+' : '-'; }};
    }
    /// The states of the "log_ads" events sent since the last call.
    std::vector<std::string> LoggedStates() {
        std::vector<std::string> states;
        for (const std::string& request : Sent()) {
            const size_t at = request.find("state=");
            // Six is the length of "state=", so "state=SHOW&placement=p" yields "SHOW". With no
            // "&" after it, substr takes the rest.
            if (at != std::string::npos) states.push_back(request.substr(at + 6, request.find('&', at) - at - 6));
        }
        return states;
    }

    std::string answers;
};

TEST_F(AdsTest, TheGatesOfEveryFormat) {
    struct Case {
        /// Banner, Interstitial, Rewarded, app-Open and Medium rectangle.
        const char* shown;
        const char* adsConfig = "{}";
        int sinceFirstOpen = 60;
        /// The game time is 60.
        double lastFullScreen = 0;
        std::function<void()> prepare = [] {};
    };
    const char* secondSession = R"({"listInterConfig": [{"placement": "p", "sessionToShow": 2}]})";
    const char* late = R"({"timeStartToShowBanner": 9, "timeStartToShowAppOpen": 10, "timeStartToShowMREC": 11})";
    // Rows stand in pairs around a limit. With the game time at 60, a last advert at 29.9 leaves a
    // gap of 30.1 seconds and all open; one at 30.1 leaves 29.9 and stops the interstitial and the
    // app-open advert. Under a null configuration even 39.9 seconds are too few for the
    // interstitial, but not for app-open. Placements match by case, so a rule for "P" leaves "p"
    // alone. A rule for "p" can shorten its gap to 2 seconds while app-open still waits.
    const Case cases[] = {
        {"BIROM"},
        {"B-ROM", "{}", 59},
        {"BIROM", "{}", 60, 29.9},
        {"B-R-M", "{}", 60, 30.1},
        {"B-ROM", "null", 60, 20.1},
        {"--R--", late, 8},
        {"B-R--", late, 9},
        {"B-RO-", late, 10},
        {"B-ROM", late, 11},
        {"B-ROM", R"({"listInterConfig": [{"placement": "p", "enable": false}]})"},
        {"BIROM", R"({"listInterConfig": [{"placement": "P", "enable": false}]})"},
        {"BIR-M", R"({"listInterConfig": [{"placement": "p", "timeStartShow": 5, "timeBetween": 2}]})", 5, 57},
        {"B-ROM", secondSession},
        {"BIROM", secondSession, 60, 0, [] { ZorvikSdk::State().session = 2; }},
        {"BIR-M", secondSession, 0, 60, [] { RemoteConfig::SetTestMode(); }},
        {"--R--", "{}", 60, 0, [] { Ads::SetRemoveAds(true); }},
        {"--R-M", "{}", 60, 0, [] { RemoteConfig::CONFIG().upAppVersion = 10; }},
        {"BIROM", "{}", 60, 0, [] { RemoteConfig::CONFIG().upAppVersion = 1'000'000; }},
        {"B----", "{}", 60, 0, [] { ZorvikConfig::CONFIG()->freeAds = true; }},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        Restart();
        StartLoaded(fmt::format(R"({{"logEnable": false, "adsConfigStr": {}}})", c.adsConfig));
        app.Run(55);
        c.prepare();

        const auto opens = [&](AdFormat format, char mark, const std::function<void()>& request) {
            // Both times are set again for each request, because an interstitial shown earlier in
            // the row restarts the pacing and would shut out the app-open advert.
            ZorvikSdk::State().timeFirstOpen = static_cast<int64_t>(Time::Unix()) - c.sinceFirstOpen;
            Ads::State().s_lastTimeShowInter = c.lastFullScreen;
            request();
            const Ref<AdPanel> panel = Service().Panel(format);
            const bool open = panel ? panel->object.IsActive() : bool(Service().OnScreen());
            if (Service().OnScreen()) CloseAfter(1);
            return open ? mark : '-';
        };
        // A braced list is evaluated from left to right, so the requests run in the order of the
        // letters.
        const std::string shown{
            opens(AdFormat::Banner, 'B', Ads::ShowBanner),
            opens(AdFormat::Interstitial, 'I', [] { Ads::ShowInterstitial("p"); }),
            opens(AdFormat::Rewarded, 'R', [] { Ads::ShowRewarded({}, "p"); }),
            opens(AdFormat::AppOpen, 'O', [] { Ads::ShowAppOpen(); }),
            opens(AdFormat::Rectangle, 'M', [] { Ads::ShowMREC("p", AdsViewPosition::Centered); }),
        };
        EXPECT_EQ(shown, c.shown) << "case " << &c - cases;
    }
}

TEST_F(AdsTest, FreeAdsStandsInForTheAdvert) {
    // No advert has been loaded here, yet the interstitial is answered and the reward counts as
    // earned.
    ZorvikConfig::CONFIG()->freeAds = true;
    EXPECT_TRUE(Ads::ShowInterstitial(Note('i'), "p"));
    EXPECT_FALSE(Ads::CheckShowInterstitialAble("p"));
    Ads::ShowRewarded(NoteReward(), "p");
    EXPECT_EQ(answers, "i+");
}

TEST_F(AdsTest, AnInterstitialStopsTheGameClosesAfterASecondAndRestartsThePacing) {
    StartLoaded();
    app.Run(60);
    const double shownAt = Time::Now();
    ASSERT_TRUE(Ads::ShowInterstitial(Note('i'), "zadera_die", {"minigame_title", "Zadera"}));
    EXPECT_THAT(Sent(),
                ElementsAre(EndsWith("minigame_title=Zadera&type=INTERSTITIAL&state=SHOW&placement=zadera_die")));
    // At 0.9 seconds the close has no effect: no answer comes, and game time and sound stay held.
    // The next 0.1 completes the second.
    CloseAfter(0.9);
    EXPECT_EQ(answers, "");
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_TRUE(AudioSilence::IsHeld());

    CloseAfter(0.1);
    EXPECT_EQ(answers, "i");
    EXPECT_FALSE(Time::IsHeld() || AudioSilence::IsHeld());
    EXPECT_THAT(LoggedStates(), ElementsAre("COMPLETE"));
    // Game time stood still during the advert, so the gap counts in full from its close: 29.9
    // seconds are too few, 30.1 enough.
    app.Run(29.9);
    EXPECT_FALSE(Ads::CheckShowInterstitialAble("zadera_die"));
    app.Run(0.2);
    EXPECT_TRUE(Ads::CheckShowInterstitialAble("zadera_die"));
}

TEST_F(AdsTest, ARewardTakesThreeSecondsEveryTime) {
    StartLoaded();
    // The second request comes before the next advert has loaded, so it is answered with a minus
    // and logs no state. Running one more second lets that load finish. The rounds give "+-" and
    // "--".
    for (const auto& [watched, state] : {std::pair{3.0, "COMPLETE"}, {2.9, "FAIL"}}) {
        Ads::ShowRewarded(NoteReward(), "p");
        CloseAfter(watched);
        Ads::ShowRewarded(NoteReward(), "still loading");
        app.Run(1);
        EXPECT_THAT(LoggedStates(), UnorderedElementsAre("SHOW", state));
    }
    EXPECT_EQ(answers, "+---");
}

TEST_F(AdsTest, AFailureToDisplayIsAnsweredOnceLoggedAndReloaded) {
    StartLoaded();
    app.Run(60);
    const std::pair<AdFormat, std::function<void()>> requests[] = {
        {AdFormat::Interstitial, [&] { Ads::ShowInterstitial(Note('i'), "p"); }},
        {AdFormat::Rewarded, [&] { Ads::ShowRewarded(NoteReward(), "p"); }},
        {AdFormat::AppOpen, [&] { Ads::ShowAppOpen(Note('o')); }},
    };
    for (const auto& [format, request] : requests) {
        Service().InjectedFaults(format).displays = 1;
        request();
        // Long enough for a new load and for the thirty-second gap, so one format's failure cannot
        // hold back the next.
        app.Run(31);
        EXPECT_THAT(LoggedStates(), UnorderedElementsAre("SHOW", "FAIL"));
    }
    EXPECT_EQ(answers, "i-o");
    EXPECT_TRUE(Ads::IsInterstitialReady() && Ads::IsRewardedReady());
}

TEST_F(AdsTest, FailedLoadsBackOffToAMinuteAndStartAfreshAfterASuccess) {
    StartLoaded();
    std::vector<int> gaps;
    double last = 0;
    const auto note = [&] { gaps.push_back(static_cast<int>(Time::RealNow() - std::exchange(last, Time::RealNow()))); };
    Service().Events(AdFormat::Rewarded).loadFailed.Add(App::Current(), note);
    Service().Events(AdFormat::Rewarded).loaded.Add(App::Current(), note);
    // With game time at a standstill, the retries can come only from real time.
    Time::SetScale(0);
    // Eight failures and a success give nine gaps: 0, 2, 4, 8, 16, 32 and three of 64 seconds, 254
    // in all and so within the 300 allowed. The single failure afterwards waits 2 seconds again,
    // not 64.
    for (const int failures : {8, 1}) {
        Service().InjectedFaults(AdFormat::Rewarded).loads = failures;
        Ads::ShowRewarded({}, "p");
        CloseAfter(0);
        last = Time::RealNow();
        ASSERT_TRUE(app.RunUntil(Ads::IsRewardedReady, 300));
    }
    EXPECT_THAT(gaps, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64, 64, 0, 2));
}

TEST_F(AdsTest, AnAppOpenAdvertComesOnResumeClosesItselfAndLeavesNoTraceWhenNoneIsReady) {
    // Set before the start, so that the first load fails and the request below finds no advert.
    Service().InjectedFaults(AdFormat::AppOpen).loads = 1;
    StartLoaded();
    Ads::ShowAppOpen(Note('o'));
    EXPECT_EQ(answers, "o");
    EXPECT_EQ(Ads::State().s_lastTimeShowInter, 0);
    EXPECT_EQ(Ads::State().placementTemp, "");
    EXPECT_THAT(Sent(), IsEmpty());

    // Twice within the gap, which does not apply so early in the run.
    for (int i = 0; i < 2; ++i) {
        app.Run(4.2);
        // The resume brings the advert, not the pause. It is up after 2.9 seconds and complete at
        // 3 without a call to Close.
        App::Current().NotifyPause(true);
        EXPECT_FALSE(Service().OnScreen());
        App::Current().NotifyPause(false);
        app.Run(2.9);
        EXPECT_TRUE(Service().OnScreen());
        app.Run(0.1);
        EXPECT_THAT(LoggedStates(), UnorderedElementsAre("SHOW", "COMPLETE"));
    }
}

// The local records are there as soon as the request returns, while the log server hears of the
// revenue between 0.05 and 0.15 seconds later.
TEST_F(AdsTest, RevenueGoesToAnalyticsAttributionAndThenTheLogServer) {
    StartLoaded();
    Service().revenuePerImpression = 0.25;
    const auto revenueLine = [](const char* type, const char* unit, const char* placement) {
        return EndsWith(
            fmt::format("/log_revenue?type={}&revenue=_d0.25&currency=USD&networkName=House&adsUnit={}"
                        "&placement={}",
                        type, unit, placement));
    };
    Ads::ShowRewarded({}, "skin");
    EXPECT_THAT(Records("analytics.jsonl").back(),
                AllOf(StartsWith(R"({"event":"ad_impression","parameters":{"ad_platform":)"),
                      EndsWith(R"("ad_source":"House","ad_unit_name":"house-rewarded","ad_format":"","value":0.25,)"
                               R"("currency":"USD"}})")));
    EXPECT_THAT(
        Records("attribution.jsonl").back(),
        EndsWith(R"("network":"House","adUnit":"house-rewarded","placement":"","revenue":0.25,"currency":"USD"})"));
    app.Run(0.05);
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("log_ads")));
    app.Run(0.1);
    EXPECT_THAT(Sent(), ElementsAre(revenueLine("REWARDED", "house-rewarded", "skin")));
    Service().Events(AdFormat::Rewarded).revenuePaid.Raise({"other", "House", "", 0.25});
    app.Run(0.2);
    EXPECT_THAT(Sent(), ElementsAre(revenueLine("UNKNOWN", "other", "UNKNOWN")));

    // A banner reports a placement of its own and neither uses nor clears the remembered one.
    Ads::State().placementTemp = "kept";
    Ads::ShowBanner();
    app.Run(0.2);
    EXPECT_THAT(Sent(), ElementsAre(revenueLine("BANNER", "house-banner", "Banner")));
    EXPECT_EQ(Ads::State().placementTemp, "kept");
}

}  // namespace
}  // namespace sdk_test
