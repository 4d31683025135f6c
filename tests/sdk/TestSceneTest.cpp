/*
 * Opens the SDK's test scene against a live socket server and presses its buttons, checking the
 * requests that go out and what appears on screen. A separate test takes the scene switcher back
 * and forth between two empty scenes.
 */
#include "SdkFixture.h"
#include "SocketServer.h"
#include "ZorvikSdk/Scene/PopupRating.h"
#include "ZorvikSdk/Scene/SceneManager.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "content/sdk/SdkContent.h"
#include "engine/platform/Device.h"

namespace sdk_test {
namespace {

struct TestSceneTest : SdkFixture {
    void Open() {
        content::RegisterSdkContent();
        Device::Current().forcedOnline = true;
        // The address has to be in place before the scene is loaded, because loading it starts the
        // SDK, which then connects.
        ZorvikConfig::CONFIG()->socketServerAddress = peer.Address();
        Scenes::Register("TestScene", content::BuildTestScene);
        Scenes::Load("TestScene");
        EXPECT_NE(peer.Next("init_session")["advertId"], "");
        AwaitReplies();
        app.Run(2);
        // Throws away the requests of the start, so that a test sees only those it causes.
        Sent();
    }

    SocketServer peer;
};

TEST_F(TestSceneTest, StartsTheSdkAndShowsAdvertsWithoutPacing) {
    Open();
    AdService& ads = AdService::Current();
    EXPECT_TRUE(ads.Panel(AdFormat::Banner)->object.IsActive());
    ASSERT_FALSE(ads.OnScreen());
    Click("btnTestShowInterstitial");
    EXPECT_TRUE(app.RunUntil([&] { return bool(ads.OnScreen()); }));
    EXPECT_THAT(Sent(), Contains(ContainsRegex("log_ads.*Test.*Interstitial")));
}

TEST_F(TestSceneTest, SendsItsSamplePurchasesAndAsksForARating) {
    Open();
    const auto purchase = [&](const char* button) {
        Click(button);
        // Reading with at makes a button that sends nothing fail with an exception.
        return Sent().at(0);
    };
    EXPECT_THAT(purchase("btnTestAPI1"), AllOf(HasSubstr("/iap/"), HasSubstr("1.99"), HasSubstr("acknowledged")));
    EXPECT_THAT(purchase("btnTestAPI2"), AllOf(HasSubstr("purchaseToken"), Not(HasSubstr("acknowledged"))));
    EXPECT_THAT(purchase("btnTestAPI3"), AllOf(HasSubstr("/iap/"), Not(HasSubstr("purchaseToken"))));
    Click("btnShowRate");
    EXPECT_TRUE(PopupRating::INSTANCE()->isShowRating);
}

TEST(SceneManagerTest, GoesBackAndForthAndIgnoresAnUnknownScene) {
    support::TestApp app;
    int builds = 0;
    for (const char* name : {"Splash", "A"}) Scenes::Register(name, [&] { ++builds; });
    SceneManager& scenes = SceneObject::Create("switcher").Add<SceneManager>();
    // The reference is used across every change below, so its object must survive the scenes.
    scenes.object.KeepAcrossScenes();
    const auto arrival = [&] {
        EXPECT_TRUE(scenes.isChangeScene);
        EXPECT_TRUE(app.RunUntil([&] { return !scenes.isChangeScene; }));
        return Scenes::Active().name;
    };
    scenes.ChangeScene("A");
    EXPECT_EQ(arrival(), "A");
    EXPECT_THROW(scenes.ChangeScene("Nowhere"), std::invalid_argument);
    // The refused change must have left the history alone: back still leads to Splash, and back
    // again to A.
    scenes.BackScene();
    EXPECT_EQ(arrival(), "Splash");
    scenes.BackScene();
    EXPECT_EQ(arrival(), "A");

    scenes.ReloadScene();
    EXPECT_FALSE(scenes.isChangeScene);
    app.Frames();
    // Arrivals at A, Splash and A, then the reload, make four builds.
    EXPECT_EQ(builds, 4);

    scenes.ChangeScene("A");
    EXPECT_EQ(arrival(), "A");
    // Changing to the scene that is already active must not make it its own predecessor.
    scenes.BackScene();
    EXPECT_EQ(arrival(), "Splash");
}

}  // namespace
}  // namespace sdk_test
