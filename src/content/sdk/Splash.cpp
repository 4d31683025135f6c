/*
 * Builds the splash scene in code: a canvas carries the SplashScene component, and each helper
 * adds its widgets and stores references to them in that component. BuildSplashScene first sees to
 * the persistent SDK screens, then loads both studio logos and adds the studio view, the game
 * view, the privacy popup and the fade curtain. The curtain is added last, over the rest of the
 * canvas. Of the two loading views, the game view is switched off at the end of its construction.
 */
#include "ZorvikSdk/Scene/PersistentObjects.h"
#include "ZorvikSdk/Scene/SplashScene.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "content/sdk/HouseAdverts.h"
#include "content/sdk/SdkContent.h"
#include "content/sdk/SdkScreens.h"
#include "content/sdk/StudioLogos.h"
#include "content/sdk/Trimmings.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

using namespace ui;
using namespace trimmings;
using namespace Zorvik;

void AddStudioView(SplashScene& splash) {
    const ZorvikConfig* config = ZorvikConfig::CONFIG();
    // With no config, or with a studio other than ULVANE, the name shown is Drennic.
    const bool ulvane = config != nullptr && config->studio == GameStudio::ULVANE;
    SceneObject& view = AddGroup(splash.object, "viewStudioLoading");
    AddImage(view, "backdrop", Stretch(), {Art::Shape::Plain, palette::kCream});
    splash.iconStudio = AddPicture(view, "iconStudio", At(kCenter, {0, 70}, {0, 0}));
    AddText(view, "txtStudio", At(kCenter, {0, -120}, {600, 90}), ulvane ? "Ulvane" : "Drennic", 72);
    AddText(view, "txtPresents", At(kCenter, {0, -182}, {600, 40}), "presents").color.a = 0.6f;
    splash.viewStudioLoading = view;
}

/// A hopping row of badges, one to a mini-game.
void AddGameBadges(SceneObject& view) {
    constexpr float kPitch = 124;
    const auto games = Resources::Load<HouseAdverts>(kHouseAdverts);
    // The row is centred: three games start at x = -124 and go on to 0 and 124. The count becomes
    // a float before 1 is taken away, so an empty list gives -1 and not a wrapped unsigned number.
    float x = -kPitch * (static_cast<float>(games->size()) - 1) / 2;
    float delay = 0;
    for (const HouseAdvert& game : *games) {
        const Art disc{Art::Shape::Chunky, game.color, Art::kRound};
        SceneObject& badge = AddImage(view, "badge", At(kCenter, {x, -50}, {104, 104}), disc).object;
        AddIcon(badge, "icon", At(kCenter, {0, 3}, {64, 64}), game.icon);
        // Each badge starts 0.12 seconds after the one before it, so the hop runs along the row as
        // a wave.
        Bob(badge, 20, 0.5f, delay);
        x += kPitch;
        delay += 0.12f;
    }
}

void AddGameView(SplashScene& splash) {
    constexpr Vec2 kTitleCentre{0, 140};
    SceneObject& view = AddGroup(splash.object, "viewGameLoading");
    AddSunburst(view, palette::kBlue, kTitleCentre);
    AddTitle(view, "txtGame", At(kCenter, kTitleCentre, {1000, 210}), "Fablerun", 160, palette::kYellow);
    AddGameBadges(view);

    const Gauge bar = AddProgressBar(view, "loadingBar", At(kBottom, {0, 110}, {620, 52}));
    bar.label.text = "Loading...";
    bar.fill.fillAmount = 0;
    splash.imgLoadingFill = bar.fill;

    SceneObject& corner = AddGroup(view, "studioMark", At(kBottomRight, {-32, 32}, {96, 96}));
    // The scale reaches the picture inside too: 256 pixels, the size of a painted logo, times
    // 0.375 is 96.
    corner.transform.SetLocalScale(Vec3(0.375f));
    splash.iconGame = AddPicture(corner, "iconGame", At(kCenter, {0, 0}, {0, 0}));
    splash.viewGameLoading = view;
    view.SetActive(false);
}

}  // namespace

void BuildSplashScene() {
    // The log object stands for the whole set of SDK screens, so they are not created again when
    // one is already there.
    if (!ZorvikSdkLog::INSTANCE()) Template::Named(kSdkScreens).Instantiate();

    SceneObject& canvas = SceneObject::Create("SplashScene").Add<Canvas>().object;
    SplashScene& splash = canvas.Add<SplashScene>();
    splash.iconDrennic = Resources::Load<Sprite>(kLogoDrennic);
    splash.iconUlvane = Resources::Load<Sprite>(kLogoUlvane);
    AddStudioView(splash);
    AddGameView(splash);
    splash.viewPrivacy = AddPrivacyPopup(canvas);

    Image& curtain = AddImage(canvas, "fadeView", Stretch());
    curtain.color = palette::kCream;
    splash.fadeView = curtain.object.Add<FadeView>();
    splash.fadeView->fadeImage = curtain;
}

}  // namespace content
