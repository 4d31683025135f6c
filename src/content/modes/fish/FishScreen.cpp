/*
 * Lays the fish mode's own widgets over the shared playing screen and hands them to `UiFish`,
 * whose fields the helpers fill with the bar, labels, pictures and popups. The offers are all made
 * by `AddOffer` from a small table of looks, while levelling up and being eaten have popups of
 * their own. Popups are siblings under one parent, so the order of the calls in `AddFishScreen`
 * decides which covers which.
 */
#include "content/modes/fish/FishScreen.h"

#include "content/modes/fish/FishTag.h"
#include "content/screens/Flourish.h"
#include "content/sounds/Sounds.h"

namespace content::fish {
namespace {

using namespace ui;
using namespace palette;
using namespace Game;

constexpr Vec2 kPopupSize{560, 470};
constexpr Vec2 kActionSize{280, 84};
// How long the hint stays readable before it begins to fade.
constexpr float kHintSeconds = 14;

// Shared by every popup here, so that the main button is found in the same spot each time.
Place ActionPlace() {
    return At(kBottom, {0, 34}, kActionSize);
}

/// Where a popup shows its prize, bobbing before a sunburst.
SceneObject& AddStage(BasePopup& popup, Color rays) {
    // The sunburst is added before the prize and so lies behind it. Only the prize group moves,
    // and it is what the caller gets: a picture must be added to it, not to the stage, to bob
    // along.
    SceneObject& stage = AddGroup(popup.content->object, "stage", At(kTop, {0, -50}, {240, 220}));
    AddSunburst(stage, At(kCenter, {0, 0}, {260, 260}), rays);
    SceneObject& prize = AddGroup(stage, "prize");
    auto& motion = prize.Add<Flourish>();
    motion.bob = {0, 6, 0};
    motion.rock = {0, 0, 4};
    motion.period = 2;
    return prize;
}

/// It takes its size from the picture that it is given.
Image& AddFishPicture(SceneObject& parent, std::string name) {
    return AddPicture(parent, std::move(name), At(kCenter, {0, 0}, {0, 0}));
}

// The action button reaches from 34 to 118 above the bottom edge, so a caption at 128 just clears
// it. The label is returned for callers that change its size or fill it later.
Label& AddCaption(BasePopup& popup, std::string name, std::string text) {
    return AddText(popup.content->object, std::move(name), At(kBottom, {0, 128}, {490, 68}), std::move(text), 30);
}

// All that differs between offers. The pointers are meant for string literals; nothing here owns
// the text.
struct OfferLook {
    const char* title;
    const char* caption;
    /// What the advert buys, on its button.
    const char* action;
    // Tints the popup and its sunburst, and the icon if there is one.
    Color color;
    // Not read for `PopupEvolve`, which shows a fish instead; hence its `Icon::None`.
    Icon icon;
    const char* sound;
};

// `T` must have `btnFree` and `sfxReward`, which are filled here for the popup to use.
template <class T>
T& AddOffer(SceneObject& parent, std::string name, const OfferLook& look) {
    T& popup = AddPopup<T>(parent, std::move(name), {look.title, kPopupSize, look.color});
    SceneObject& prize = AddStage(popup, look.color);
    // Decided at compile time, so that the other popup types need no `_levelNImage` member.
    if constexpr (std::same_as<T, PopupEvolve>) {
        popup._levelNImage = AddFishPicture(prize, "_levelNImage");
    } else {
        AddIcon(prize, "icon", At(kCenter, {0, 0}, {170, 170}), look.icon, look.color);
    }
    AddCaption(popup, "txtOffer", look.caption);
    popup.btnFree = AddAdvertButton(popup.content->object, "btnFree", ActionPlace(), look.action);
    popup.sfxReward = Sound(look.sound);
    return popup;
}

void AddOffers(UiFish& screen, SceneObject& popups) {
    screen.popupSheild = AddOffer<PopupSheild>(
        popups, "popupSheild",
        {"Shield", "Nobody can eat you for 30 seconds!", "Get shield", kMint, Icon::Shield, "Sounds/Shield"});
    screen.popupDoubleXp = AddOffer<PopupDoubleXp>(
        popups, "popupDoubleXp",
        {"Double XP", "Grow twice as fast for 30 seconds!", "Double XP", kOrange, Icon::Star, "Sounds/Unlock"});
    screen.popupStamina = AddOffer<PopupStamina>(
        popups, "popupStamina",
        {"Turbo", "Swim twice as fast for a minute!", "Get turbo", kBlue, Icon::Bolt, "Sounds/Unlock"});
    screen.popupEvolve = AddOffer<PopupEvolve>(
        popups, "popupEvolve",
        {"Evolve", "Become this fish right now!", "Evolve", kViolet, Icon::None, "Sounds/LevelUp"});
}

// Unlike the other offers, this one is not stored in `UiFish`: the corner button holds on to the
// popup and opens it.
void AddGiantOffer(const Hud& hud) {
    auto& popup = AddOffer<PopupGiantMode>(
        hud.popups, "popupGiantMode",
        {"Giant", "Eat any fish at all for 30 seconds!", "Go giant", kCoral, Icon::Fish, "Sounds/Giant"});
    AddButton(hud.safeArea, "btnGiant", At(kTopRight, {-24, -20}, {96, 96}), {kViolet, Icon::Fish, "Giant"})
        .eventClick.Add(popup, [&popup] { UiFish::Open(popup); });
}

// No advert here: the button calls the popup's own close handler. Picture and caption start out
// empty, as they depend on the level reached.
PopupLevelUp& AddLevelUp(SceneObject& popups) {
    auto& popup = AddPopup<PopupLevelUp>(popups, "popupLevelUp", {"Level up!", kPopupSize, kOrange});
    popup._levelImage = AddFishPicture(AddStage(popup, kYellow), "_levelImage");
    popup._levelText = AddCaption(popup, "_levelText", "");
    popup._levelText->format.fontSize = 38;
    AddButton(popup.content->object, "btnContinue", ActionPlace(),
              {.color = kGrass, .caption = "Swim on", .key = Key::Space})
        .eventClick.Add(&popup, &PopupLevelUp::OnBtnCloseClick);
    return popup;
}

PopupKeepFish& AddKeepFish(SceneObject& popups) {
    auto& popup = AddPopup<PopupKeepFish>(popups, "popupKeepFish", {"Gulp!", kPopupSize, kCoral});
    const Gauge ring = AddCountdownRing(popup.content->object, "countdown", At(kTop, {0, -70}, {180, 180}));
    popup.imgFill = ring.fill;
    popup.countdownText = ring.label;
    // Two lines share the caption's box, so the letters are smaller than the 30 that `AddCaption`
    // sets.
    AddCaption(popup, "txtOffer", "You were eaten! Keep your fish,\nor start again as a minnow.").format.fontSize = 27;
    popup.btnFree = AddAdvertButton(popup.content->object, "btnFree", ActionPlace(), "Keep it");
    return popup;
}

/// The level on the left of the experience bar, and the fish to come on its right.
void AddProgress(UiFish& screen, const Hud& hud) {
    screen.progressBar = hud.progressBar;
    Image& badge = AddImage(hud.safeArea, "level", At(kTop, {-272, -14}, {124, 60}), {Art::Shape::Chunky, kOrange, 20});
    screen.levelText = AddTitle(badge.object, "levelText", At(kCenter, {0, 3}, {108, 44}), "", 32);

    // Place, frame and caption serve both "next" and "top", which occupy the same spot.
    const Place framePlace = At(kTop, {272, -10}, {124, 104});
    const Art frameArt{Art::Shape::Panel, kCream, 24};
    const Place captionPlace = At(kBottom, {0, 10}, {100, 28});
    SceneObject& next = AddImage(hud.safeArea, "next", framePlace, frameArt).object;
    screen.iconNextFish = AddFishPicture(next, "iconNextFish");
    // The picture brings its own size: one of 256 by 192 shrinks to about 97 by 73, inside the
    // frame of 124 by 104. Moved up by 15, it leaves the lower edge to the caption.
    screen.iconNextFish->transform.SetLocalScale(Vec3(0.38f)).SetLocalPosition(kUp * 15.0f);
    AddText(next, "caption", captionPlace, "Next", 22);
    screen.objNextFish = next;

    SceneObject& top = AddImage(hud.safeArea, "top", framePlace, frameArt).object;
    AddIcon(top, "icon", At(kCenter, {0, 15}, {60, 60}), Icon::Trophy, kYellow);
    AddText(top, "caption", captionPlace, "Top fish", 22);
    // Hidden at first, or it would cover the next fish, which lies in the same place.
    top.SetActive(false);
    screen.objTopFish = top;
}

/// Explains the labels for the first moments of a visit.
void AddHint(SceneObject& area) {
    SceneObject& hint =
        AddImage(area, "hint", At(kTop, {0, -128}, {660, 84}), {Art::Shape::Flat, kInk.WithAlpha(0.6f), 24}).object;
    AddText(hint, "text", Stretch(8),
            "Eat <color=#8CFF5A>green</color> and <color=#FFF04A>yellow</color> fish. Flee from "
            "<color=#FF7A55>red</color> ones!\n"
            "<size=80%>Drag the screen to turn, dive and climb.</size>",
            26)
        .color = kWhite;
    // Fading the group takes the panel and its text together. The object itself stays, merely
    // transparent.
    tween::Field(hint.Add<CanvasGroup>(), &CanvasGroup::alpha, 0, 1).SetDelay(kHintSeconds);
}

}  // namespace

// `UiFish` joins the object that holds the HUD's `PlayerGUI`. Both references returned point to
// components in the scene, so they are good for as long as that object lives.
Screen AddFishScreen(SceneObject& parent) {
    const Hud hud =
        AddHud(parent,
               {.jump = false, .attack = false, .skill = true, .skip = false, .skins = false, .skillIcon = Icon::Bolt});
    auto& screen = hud.gui.object.Add<UiFish>();
    AddProgress(screen, hud);
    AddHint(hud.safeArea);
    // Later ones lie on top.
    AddOffers(screen, hud.popups);
    AddGiantOffer(hud);
    screen.popupLevelUp = AddLevelUp(hud.popups);
    // Added last, so that being eaten shows above any other popup still open.
    screen.popupKeepFish = AddKeepFish(hud.popups);
    return {hud.gui, screen};
}

}  // namespace content::fish
