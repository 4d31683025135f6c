/*
 * Builds a scene for trying out the SDK by hand: a canvas with a backdrop and titles, and a
 * harness of three cards whose controls are handed to a TestScene component. The harness stays
 * inactive until SdkStarter reveals it, either at once or when the ad service reports that it is
 * initialized. Before that, BuildTestScene creates the SDK screens and the server logger if they
 * are not there yet.
 */
#include "ZorvikSdk/Scene/PersistentObjects.h"
#include "ZorvikSdk/Scene/SplashScene.h"
#include "ZorvikSdk/Scene/TestScene.h"
#include "ZorvikSdk/Socket/ServerLogger.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "content/sdk/SdkContent.h"
#include "content/sdk/Trimmings.h"
#include "engine/scene/Template.h"
#include "engine/services/AdService.h"

namespace content {
namespace {

using namespace ui;
using namespace ZorvikTest;

/// Does the splash scene's work when the test scene is the first. The harness asks for the banner as soon as it is
/// created, so it is held back until there is one.
class SdkStarter final : public Component {
public:
    // Has to be set before OnStart runs, because Reveal uses it without a check.
    Ref<SceneObject> harness;

private:
    void OnStart() override {
        SplashScene::inSplash() = false;
        // An SDK that is already initialized is not started a second time. If Guarded returns
        // false the harness is revealed as well, since waiting for the event could leave it hidden
        // for good.
        if (ZorvikSdk::State().isInitialized || !Guarded(this, ZorvikSdk::InitOnStartup)) return Reveal();
        AdService::Current().eventInitialized.Add(this, &SdkStarter::Reveal);
    }
    void Reveal() { harness->SetActive(true); }
};

/// A headed card whose controls stand one below the other.
class Column {
public:
    // Positions -1, 0 and 1 put the cards at x = -312, 0 and 312. At 296 wide, they have gaps of
    // 16.
    Column(SceneObject& parent, int position, const std::string& heading, Color color)
        : _card(
              AddCard(parent, heading, At(kCenter, {kPitch * static_cast<float>(position), -8}, kSize), palette::kCream)
                  .object),
          _color(color) {
        AddText(_card, "txtHeading", At(kTop, {0, -14}, {kRow.x, 50}), heading, 34);
    }

    // Each call uses up a row, so controls stand in the order they are added: at -76, -172 and
    // -268. A fourth would start at -364 and run past the card's height of 384.
    Place NextRow() { return At(kTop, {0, kFirstRow - kRowPitch * static_cast<float>(_rows++)}, kRow); }
    Button& Add(const char* name, Icon icon, const char* caption) {
        return AddButton(_card, name, NextRow(), {.color = _color, .icon = icon, .caption = caption});
    }
    TextField& AddField(const char* name, const char* placeholder) {
        return AddTextField(_card, name, NextRow(), placeholder);
    }

private:
    static constexpr Vec2 kSize{296, 384}, kRow{260, 80};
    static constexpr float kPitch = 312, kFirstRow = -76, kRowPitch = 96;

    // The card belongs to the scene, so a Column is only needed while its controls are being
    // added.
    SceneObject& _card;
    Color _color;
    int _rows = 0;
};

SceneObject& AddHarness(SceneObject& canvas) {
    SceneObject& harness = AddGroup(canvas, "harness");
    // Switched off before TestScene is added, so the component is not active while its references
    // are still being filled in.
    harness.SetActive(false);
    TestScene& test = harness.Add<TestScene>();

    Column show(harness, -1, "Show", palette::kGrass);
    test.btnTestShowInterstitial = show.Add("btnTestShowInterstitial", Icon::Video, "Interstitial");
    test.btnTestShowRewarded = show.Add("btnTestShowRewarded", Icon::Gift, "Rewarded");
    test.btnShowRate = show.Add("btnShowRate", Icon::Star, "Rating");

    Column purchases(harness, 0, "Send receipt", palette::kOrange);
    test.btnTestAPI1 = purchases.Add("btnTestAPI1", Icon::Check, "Full");
    test.btnTestAPI2 = purchases.Add("btnTestAPI2", Icon::Bolt, "Short");
    test.btnTestAPI3 = purchases.Add("btnTestAPI3", Icon::Close, "Empty");

    Column collapsible(harness, 1, "Not wired up", palette::kBlue);
    test.btnTestShowCollap = collapsible.Add("btnTestShowCollap", Icon::ArrowUp, "Expand");
    test.btnTestHideCollap = collapsible.Add("btnTestHideCollap", Icon::ArrowDown, "Collapse");
    test.inputSize = collapsible.AddField("inputSize", "Size");
    return harness;
}

void AddLeaderboardChannel() {
    ServerLogger& channel = SceneObject::Create("ServerLogger").Add<ServerLogger>();
    const ZorvikConfig* config = ZorvikConfig::CONFIG();
    // Without a config the logger keeps its own default address and CA file.
    if (config == nullptr) return;
    // An empty address leaves the default in place, while the CA file below is taken over even
    // when empty.
    if (!config->socketServerAddress.empty()) channel.serverAddress = config->socketServerAddress;
    channel.caFile = config->socketServerCaFile;
}

}  // namespace

void BuildTestScene() {
    if (!ZorvikSdkLog::INSTANCE()) Template::Named(kSdkScreens).Instantiate();
    if (!ServerLogger::Instance()) AddLeaderboardChannel();

    SceneObject& canvas = SceneObject::Create("TestScene").Add<Canvas>().object;
    trimmings::AddSunburst(canvas, palette::kViolet, {0, 0});
    AddTitle(canvas, "txtTitle", At(kCenter, {0, 286}, {800, 90}), "SDK test", 68, palette::kYellow);
    AddTitle(canvas, "txtHint", At(kCenter, {0, 220}, {900, 40}), "Advert pacing is off. Results go to the log.", 28);
    // The right side is evaluated first, so the harness is complete before the starter exists. The
    // starter sits on the canvas and not on the inactive harness that it has to switch on.
    canvas.Add<SdkStarter>().harness = AddHarness(canvas);
}

}  // namespace content
