/*
 * Plays the splash scene and the SDK's screens from launch onwards: adverts, banner, rating,
 * offline and privacy popups. Each test gets going through Launch or ReachHome, moves time on with
 * app.Run, and reads the outcome from scene objects, visible texts or the recorded links. Home is
 * an empty scene, so whatever is visible or pressable there comes from the SDK or from the test
 * itself. ZorvikConfig is changed before the launch, because the SDK is already initialized when
 * Launch returns, while RemoteConfig is changed once Home is reached.
 */
#include "SdkFixture.h"
#include "ZorvikSdk/Ads/AdsLoading.h"
#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"
#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/Scene/PopupNoInternet.h"
#include "ZorvikSdk/Scene/PopupRating.h"
#include "ZorvikSdk/Scene/SplashScene.h"
#include "content/sdk/HouseAdverts.h"
#include "content/sdk/SdkContent.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Query.h"
#include "engine/ui/Widgets.h"

namespace sdk_test {
namespace {

/// The real splash scene and SDK screens, and an empty home scene.
struct ScreensTest : SdkFixture {
    // Forcing the device online keeps the outcome independent of the machine's own network. The
    // link opener only records the address and reports success, so no browser is started.
    ScreensTest() {
        content::RegisterSdkContent();
        Scenes::Register("Splash", content::BuildSplashScene);
        Scenes::Register("Home", [] {});
        Device::Current().forcedOnline = true;
        Device::Current().linkOpener = [this](const std::string& url) {
            links.push_back(url);
            return true;
        };
    }

    void Launch() {
        Scenes::Load(0);
        app.Frames();
    }
    void ReachHome() {
        Launch();
        ASSERT_TRUE(app.RunUntil([] { return Scenes::Active().name == "Home"; }, 15));
    }
    static bool Shows(const std::string& text) { return Value(ui::VisibleTexts(), Contains(text)); }

    std::vector<std::string> links;
};

// The stalled server shows that the splash does not wait for an answer before it moves on.
TEST_F(ScreensTest, TheSplashGoesOnByItselfThroughOneAppOpenAdvert) {
    ZorvikConfig::CONFIG()->studio = GameStudio::ULVANE;
    server.AlwaysAnswer({.stall = true});
    Launch();
    const Ref<SplashScene> splash = Scenes::FindFirst<SplashScene>();
    EXPECT_TRUE(ZorvikSdk::State().isInitialized);
    EXPECT_EQ(splash->iconStudio->sprite, splash->iconUlvane);
    EXPECT_EQ(splash->iconGame->sprite, splash->iconUlvane);
    app.Run(2.25);
    EXPECT_NEAR(splash->fadeView->fadeImage->color.a, 0.5, 0.05);
    app.Run(1.25);
    EXPECT_NEAR(splash->imgLoadingFill->fillAmount, 0.2, 0.01);

    // The two clocks differ by 10.5 - 7.5 = 3 seconds, the time for which the app open advert held
    // the game clock. The last check finds no second hold, so no further advert follows in Home.
    ASSERT_TRUE(app.RunUntil([] { return Scenes::Active().name == "Home"; }));
    EXPECT_NEAR(Time::Now(), 7.5, 0.1);
    EXPECT_NEAR(Time::RealNow(), 10.5, 0.1);
    EXPECT_FALSE(SplashScene::inSplash());
    EXPECT_FALSE(app.RunUntil(Time::IsHeld));
}

// A blank token counts as a configuration error: it is reported once, the SDK stays uninitialized,
// and the splash still leads to Home.
TEST_F(ScreensTest, AConfigurationErrorStopsTheSdkButNotTheGame) {
    ZorvikConfig::CONFIG()->adjustAppToken = " ";
    ReachHome();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("attribution token")));
    EXPECT_FALSE(ZorvikSdk::State().isInitialized);
    EXPECT_FALSE(ZorvikAdsSdk::IsRewardedReady());
}

TEST_F(ScreensTest, ARewardedAdvertCountsDownAndKeepsInputFromTheGame) {
    ReachHome();
    SceneObject& hud = SceneObject::Create("Hud").Add<Canvas>(100).object;
    ui::AddButton(hud, "btnJump", ui::At(ui::kBottomRight, {0, 0}, {99, 99}), {.key = Key::Space})
        .eventClick.Add(hud, [] { ADD_FAILURE() << "the game was reached"; });
    std::optional<bool> earned;
    ZorvikAdsSdk::ShowRewarded({hud, [&](bool result) { earned = result; }}, "p");
    // Each round lasts one second and looks at its middle, so 3, 2 and 1 are read at 0.5, 1.5 and
    // 2.5 seconds, clear of the moments when the number changes. Space is the key of btnJump, so a
    // press that got past the advert would run the handler that fails the test.
    for (const char* left : {"3", "2", "1"}) {
        Input::Post(KeyInput{Key::Space, true});
        app.Run(0.5);
        EXPECT_TRUE(Shows(left));
        Input::Post(KeyInput{Key::Space, false});
        app.Run(0.5);
    }
    EXPECT_FALSE(ui::FindPressable("btnJump"));
    EXPECT_TRUE(Shows("Reward earned!"));
    Click("btnCloseAd");
    EXPECT_EQ(earned, true);
    EXPECT_TRUE(ui::FindPressable("btnJump"));
}

TEST_F(ScreensTest, TheBreakComesFirstAndOnlyTheLastRequestIsCompleted) {
    ReachHome();
    RemoteConfig::CONFIG().adsConfig->isAdsBreakSmallRect = true;
    AdsLoading& screen = *AdsLoading::INSTANCE();
    // This break is still up when ShowInterstitial asks for another one, so its callback must be
    // dropped and not run.
    screen.Show({App::Current(), [] { ADD_FAILURE() << "a replaced break completed"; }});
    EXPECT_TRUE(screen.smallRect->IsActive() && !screen.fullRect->IsActive());
    app.Run(1);

    RemoteConfig::SetTestMode();
    ASSERT_TRUE(ZorvikAdsSdk::ShowInterstitial("p"));
    // Counted from the second request, the break is still up at 1.9 seconds with the game running.
    // At 2.9 seconds the advert has replaced it and holds time, but cannot be closed yet; at 3.1
    // seconds it can.
    app.Run(1.9);
    EXPECT_TRUE(screen.fullRect->IsActive() && !screen.smallRect->IsActive() && !Time::IsHeld());
    app.Run(1);
    EXPECT_TRUE(!screen.fullRect->IsActive() && Time::IsHeld());
    EXPECT_FALSE(ui::FindPressable("btnCloseAd"));
    app.Run(0.2);
    Click("btnCloseAd");
    EXPECT_FALSE(Time::IsHeld());
}

TEST_F(ScreensTest, TheBannerTakesNoTouchesAndNeverAdvertisesTheGameBeingPlayed) {
    Resources::Register<content::HouseAdverts>(content::kHouseAdverts, [] {
        return content::HouseAdverts{{"Home", "This"}, {"A", "One"}, {"B", "Two"}};
    });
    Scenes::Register("B", [] {});
    ReachHome();
    ZorvikAdsSdk::ShowBanner();
    app.Run(1);
    // The first second of running puts each look one second into a refresh interval, away from the
    // change itself. The entry named after the active scene is skipped, so in Home the banner
    // alternates between One and Two.
    for (const char* text : {"Try One!", "Try Two!", "Try One!"}) {
        EXPECT_TRUE(Shows(text)) << text;
        app.Run(AdPanel::kRefreshInterval);
    }
    ASSERT_TRUE(Shows("Try Two!"));
    // With B active its own entry, Two, drops out and the one for Home becomes eligible, which is
    // why This appears now.
    Scenes::Load("B");
    app.Run(0.1);
    EXPECT_TRUE(Shows("Try This!")) << "the banner stays up from one scene to the next";
    EXPECT_FALSE(ui::HitTest({640, 25}));
    ZorvikAdsSdk::HideBanner();
    EXPECT_THAT(ui::VisibleTexts(), IsEmpty());
}

TEST_F(ScreensTest, RatingIsAskedOncePerIntervalUntilItGetsFullMarks) {
    ReachHome();
    PopupRating& rating = *PopupRating::INSTANCE();
    // Moves the clock without playing the frames in between, asks for the popup, and gives it half
    // a second to appear.
    const auto asksAfter = [&](double seconds) {
        app.clock.Advance(seconds);
        ZorvikSdk::ShowRating();
        app.Run(0.5);
        return rating.root->IsActive();
    };
    ASSERT_TRUE(asksAfter(0));
    Click("btnStar3");
    EXPECT_EQ(std::ranges::count_if(rating.listImgStar, [&](auto star) { return star->art == rating.starOn; }), 3);
    app.Run(1);
    // Counted from the first popup, this request comes at about 298.5 seconds and is refused, and
    // the next comes at about 301 and is granted. The interval therefore ends between them, and a
    // refused request does not restart it.
    EXPECT_FALSE(asksAfter(297));
    ASSERT_TRUE(asksAfter(2));
    Click("btnClose");
    app.Run(1);
    EXPECT_THAT(links, IsEmpty());

    // Neither three stars nor closing the popup ends the asking. Five stars open the store page,
    // after which even 1000 seconds bring no new popup.
    ASSERT_TRUE(asksAfter(300));
    Click("btnStar5");
    app.Run(1);
    EXPECT_THAT(links, ElementsAre("https://store.example/apps/details?id=com.zorvik.fablerun"));
    EXPECT_FALSE(asksAfter(1000));
}

TEST_F(ScreensTest, TheOfflinePopupFollowsChangesWhileItIsEnabled) {
    ReachHome();
    PopupNoInternet& popup = *PopupNoInternet::INSTANCE();
    // Runs 1.4 seconds after setting the state, so that the popup has time to notice the change
    // and finish moving.
    const auto showsWhen = [&](bool online) {
        Device::Current().forcedOnline = online;
        app.Run(1.4);
        return popup.root->IsActive();
    };
    EXPECT_FALSE(showsWhen(false));
    RemoteConfig::CONFIG().checkNoInternetEnable = true;
    // Enabling the check while already offline shows nothing; the device has to go online and then
    // offline again.
    EXPECT_FALSE(showsWhen(false));
    EXPECT_FALSE(showsWhen(true));
    EXPECT_TRUE(showsWhen(false));
    const float angle = popup.loading->transform.LocalEulerAngles().z;
    app.Run(0.25);
    // A turn of -45 degrees in 0.25 seconds is 180 degrees a second. DeltaAngle keeps the
    // comparison right when the angle wraps past 0 or 360.
    EXPECT_NEAR(DeltaAngle(angle, popup.loading->transform.LocalEulerAngles().z), -45, 0.1);

    // A show that interrupts the hide wins.
    popup.Hide();
    app.Run(0.1);
    popup.Show();
    // The device was offline already, so no change of state raises the popup here: it is up
    // because Show cancelled the hide, which would otherwise have ended within the 1.4 seconds.
    EXPECT_TRUE(showsWhen(false));
    EXPECT_FALSE(showsWhen(true));
}

// Stays in the splash scene, where the privacy popup lives, and so uses Launch instead of
// ReachHome.
TEST_F(ScreensTest, ThePrivacyNoticeLinksToTheStudiosPolicy) {
    Launch();
    Scenes::FindFirst<PopupPrivacy>()->Show();
    app.Run(0.5);
    Click("btnOpenPrivacy");
    Click("btnContinue");
    EXPECT_THAT(links, ElementsAre("https://drennic.example/privacy"));
    EXPECT_EQ(Prefs::GetInt("show_privacy_popup"), 1);
}

}  // namespace
}  // namespace sdk_test
