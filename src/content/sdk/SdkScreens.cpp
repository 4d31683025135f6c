/*
 * Builds the SDK's own screens: the ad-break notices, the rating popup, the no-internet popup and,
 * separately, the privacy popup. Each fill adds the SDK's component to a canvas and sets its
 * fields to the widgets it is to drive. All of them start hidden, and showing them is left to
 * those components. `FillSdkScreens` gathers the first three, with the log and the loggers, under
 * one root, whereas the privacy popup goes on a canvas that the caller supplies.
 */
#include "content/sdk/SdkScreens.h"

#include <fmt/core.h>

#include "ZorvikSdk/Ads/AdsLoading.h"
#include "ZorvikSdk/Analytic/Loggers.h"
#include "ZorvikSdk/Scene/PersistentObjects.h"
#include "ZorvikSdk/Scene/PopupNoInternet.h"
#include "ZorvikSdk/Scene/PopupPrivacy.h"
#include "ZorvikSdk/Scene/PopupRating.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "content/sdk/Trimmings.h"

namespace content {
namespace {

using namespace ui;
using namespace trimmings;
using namespace Zorvik;

ZorvikConfig Settings() {
    // Returns a copy. Without a configuration the defaults are used, so the screens can be built
    // all the same.
    return ZorvikConfig::CONFIG() != nullptr ? *ZorvikConfig::CONFIG() : ZorvikConfig();
}

SceneObject& AddCanvas(SceneObject& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(order).object;
}

/// Gives `popup` its frame, hidden.
Popup AddFrame(PopupBase& popup, std::string title, Vec2 size, Color ribbon) {
    // The frame hangs on a child, so hiding it leaves the object with the popup's component
    // active.
    popup.root = AddGroup(popup.object, "root");
    const Popup frame = AddPopup(*popup.root, std::move(title), size, ribbon);
    popup.popup = frame.content;
    popup.root->SetActive(false);
    return frame;
}

void AddBreakNotice(SceneObject& parent, const Place& place, float scale) {
    SceneObject& plate = AddImage(parent, "plate", place, {Art::Shape::Chunky, palette::kViolet, 32}).object;
    // The notice is laid out once and scaled as a whole: at 0.6 its 500 by 156 becomes 300 by
    // 93.6.
    plate.transform.SetLocalScale(Vec3(scale));
    Bob(AddIcon(plate, "icon", At(kMidLeft, {32, 0}, {96, 96}), Icon::Video).object, 8, 0.4f);
    AddTitle(plate, "txtTitle", At(kCenter, {56, 26}, {340, 64}), "Ad break", 56);
    AddTitle(plate, "txtHint", At(kCenter, {56, -30}, {340, 36}), "Back in a moment", 28, palette::kCream);
}

/// Game time runs on during the break, so neither view hides the game or takes its touches.
void FillAdsBreak(SceneObject& canvas) {
    constexpr Vec2 kNoticeSize{500, 156};
    AdsLoading& screen = canvas.Add<AdsLoading>();
    // Two views of the same notice, a dimmed one for the whole screen and a small one at the top.
    // `AdsLoading` gets both.
    screen.fullRect = AddGroup(canvas, "fullRect");
    // The dimmer covers everything, so as a raycast target it would swallow the game's touches.
    AddDimmer(*screen.fullRect).raycastTarget = false;
    AddBreakNotice(*screen.fullRect, At(kCenter, {0, 130}, kNoticeSize), 1);
    screen.smallRect = AddGroup(canvas, "smallRect");
    AddBreakNotice(*screen.smallRect, At(kTop, {0, -70}, kNoticeSize), 0.6f);
    screen.fullRect->SetActive(false);
    screen.smallRect->SetActive(false);
}

void FillRating(SceneObject& canvas) {
    constexpr int kStars = 5;
    constexpr float kStarSize = 96;
    PopupRating& rating = canvas.Add<PopupRating>();
    rating.urlGameBase = Settings().urlGameBase;
    // The two looks of a star, lit and unlit. The stars below are built without art and depend on
    // the popup to give them one of these.
    rating.starOn = Art::Of(Icon::Star, palette::kYellow);
    rating.starOff = Art::Of(Icon::Star, palette::kCream.Shaded(0.85f));

    const Popup frame = AddFrame(rating, "Rate us!", {600, 340}, palette::kOrange);
    frame.close.eventClick.Add(&rating, &PopupRating::Hide);
    AddText(frame.content, "txtAsk", At(kTop, {0, -72}, {520, 48}), "How do you like Fablerun?", 34);
    AddText(frame.content, "txtHint", At(kBottom, {0, 36}, {520, 36}), "Tap a star", 24).color.a = 0.65f;
    for (int i = 0; i < kStars; ++i) {
        // Centres the row: star `i` stands (i - 2) * 104 from the middle, that is at -208, -104,
        // 0, 104 and 208. The row is 512 wide and fits the frame's 600.
        const Vec2 offset{(static_cast<float>(i) - (kStars - 1) / 2.0f) * (kStarSize + 8), -22};
        Image& star = AddImage(frame.content, fmt::format("btnStar{}", i + 1), At(kCenter, offset, Vec2(kStarSize)));
        // Needed for touches to reach the button on the same object.
        star.raycastTarget = true;
        // The two lists run in parallel: index 0 in both is `btnStar1`, and index 4 is `btnStar5`.
        rating.listImgStar.emplace_back(star);
        rating.listBtnStar.emplace_back(star.object.Add<Button>());
    }
}

void FillNoInternet(SceneObject& canvas) {
    PopupNoInternet& offline = canvas.Add<PopupNoInternet>();
    const Popup frame = AddFrame(offline, "No internet", {540, 390}, palette::kCoral);
    // The player cannot dismiss this popup; the frame always brings a close button, so it is
    // switched off.
    frame.close.object.SetActive(false);

    // Shared by the track and the spinner, so the blue arc lies exactly on the pale ring.
    const Place dial = At(kTop, {0, -72}, {170, 170});
    AddImage(frame.content, "track", dial, {Art::Shape::Ring, palette::kCream.Shaded(0.87f), 16});
    Image& spinner = AddImage(frame.content, "loading", dial, {Art::Shape::Ring, palette::kBlue, 16});
    spinner.fill = Image::Fill::Radial;
    // An arc of 0.3 of the circle, or 108 degrees; a full ring would show no movement when turned.
    spinner.fillAmount = 0.3f;
    offline.loading = spinner.object;
    // Centred in the dial: 72 + (170 - 96) / 2 = 109. A change to the dial's size or offset has to
    // be carried over here.
    AddIcon(frame.content, "icon", At(kTop, {0, -109}, {96, 96}), Icon::WifiOff);
    AddText(frame.content, "txtHint", At(kBottom, {0, 36}, {460, 92}),
            "Check your connection. You can play on as soon as it is back.");
}

}  // namespace

void FillSdkScreens(SceneObject& root) {
    root.Add<ZorvikSdkLog>();
    // Each screen has a canvas and a sorting order of its own, so which one covers another does
    // not depend on the order of these calls.
    FillAdsBreak(AddCanvas(root, "AdsLoading", kOrderBreak));
    FillRating(AddCanvas(root, "PopupRating", kOrderRating));
    FillNoInternet(AddCanvas(root, "PopupNoInternet", kOrderNoInternet));

    // The three loggers share one object, beside the screens under the same root.
    SceneObject& loggers = root.AddChild("ZorvikLogger");
    loggers.Add<ZorvikLogger>();
    loggers.Add<AnalyticsLogger>();
    loggers.Add<AttributionLogger>();
}

PopupPrivacy& AddPrivacyPopup(SceneObject& canvas) {
    // The component sits on a group of its own below the canvas, which may therefore hold other
    // views as well.
    PopupPrivacy& privacy = AddGroup(canvas, "viewPrivacy").Add<PopupPrivacy>();
    privacy.privacyUrlDrennic = Settings().privacyUrlDrennic;
    privacy.privacyUrlUlvane = Settings().privacyUrlUlvane;

    const Popup frame = AddFrame(privacy, "Your privacy", {580, 450}, palette::kMint);
    // Leaves the "Continue" button as the way on, with no close button to pass the notice by.
    frame.close.object.SetActive(false);
    AddIcon(frame.content, "icon", At(kTop, {0, -62}, {100, 100}), Icon::Shield, palette::kBlue);
    AddText(frame.content, "txtNotice", At(kTop, {0, -170}, {500, 84}),
            "Our privacy policy tells you what the game records, and why.");
    privacy.btnContinue = AddButton(frame.content, "btnContinue", At(kBottom, {0, 96}, {290, 84}),
                                    {.color = palette::kGrass, .icon = Icon::Check, .caption = "Continue"});
    privacy.btnOpenPrivacy =
        AddTextButton(frame.content, "btnOpenPrivacy", At(kBottom, {0, 24}, {320, 64}), "Read the policy");
    // Still hidden at this point; whoever asked for the popup decides when it opens.
    return privacy;
}

}  // namespace content
