/*
 * Fills three separate canvases with fixed captions, colours and fill levels, so that a screen
 * comes out the same at each call. Each function makes a root object with a canvas, hangs widgets
 * on it and returns the root; the popup and the gallery put theirs in the content of a popup
 * panel. The widgets get no click handlers here.
 */
#include "support/SampleScreens.h"

#include "engine/ui/Widgets.h"

namespace support {

using namespace engine;
using namespace engine::ui;
using namespace engine::palette;

SceneObject& AddSampleHud() {
    SceneObject& hud = SceneObject::Create("hud").Add<Canvas>().object;
    // Offsets count from the anchor with y upwards, so {24, -20} is 24 right of the top left
    // corner and 20 below it.
    AddButton(hud, "btnSetting", At(kTopLeft, {24, -20}, {80, 80}), {.icon = Icon::Gear, .key = Key::Escape});
    AddButton(hud, "btnSkip", At(kTopRight, {-24, -20}, {100, 100}), {kOrange, Icon::Skip, "Skip"});
    AddButton(hud, "btnSkins", At(kTopRight, {-24, -136}, {100, 100}), {kViolet, Icon::Shirt, "Skins"});
    AddButton(hud, "objAction", At(kBottomRight, {-46, 56}, {150, 150}), {kGrass, Icon::Jump, "", true, Key::Space});
    Button& slap =
        AddButton(hud, "objAttack", At(kBottomRight, {-226, 40}, {100, 100}), {kCoral, Icon::Slap, "", true, Key::F});
    AddCooldown(slap, "cooldown").fillAmount = 0.3f;
    AddJoystick(hud, "objMove");
    const Gauge bar = AddProgressBar(hud, "progress", At(kTop, {0, -24}, {420, 48}));
    // Matches the label by hand: 7 / 20 is 0.35. Change both together.
    bar.fill.fillAmount = 0.35f;
    bar.label.text = "7/20";
    AddIcon(bar.object, "goal", At(kMidRight, {30, 6}, {60, 60}), Icon::Flag, kCoral);
    return hud;
}

SceneObject& AddSamplePopup() {
    SceneObject& root = SceneObject::Create("popup").Add<Canvas>(10).object;
    SceneObject& panel = AddPopup(root, "Oh no!", {540, 450}).content;
    AddText(panel, "txtAsk", At(kTop, {0, -60}, {480, 44}), "Back to your highest checkpoint?");
    // Has the ring's centre but is larger, so it shows 41 beyond the ring at the left and right
    // and 26 above and below.
    AddImage(panel, "rays", At(kCenter, {0, 34}, {230, 200}), {Art::Shape::Glow, kYellow});
    const Gauge ring = AddCountdownRing(panel, "countdown", At(kCenter, {0, 34}, {148, 148}));
    ring.fill.fillAmount = 0.7f;
    ring.label.text = "7";
    AddButton(panel, "btnFree", At(kBottom, {0, 78}, {280, 86}), {kGrass, Icon::Video, "Go back"});
    AddTextButton(panel, "btnNo", At(kBottom, {0, 12}, {240, 64}), "No thanks");
    return root;
}

SceneObject& AddSampleGallery() {
    constexpr Color kColors[] = {kCoral, kOrange, kYellow, kMint, kBlue, kViolet, kGrass};
    SceneObject& root = SceneObject::Create("gallery").Add<Canvas>(20).object;
    SceneObject& panel = AddPopup(root, "Gallery", {1160, 600}, kViolet).content;
    // Eleven cells of 88 with gaps of 12 take 1088 of the 1100 width, and three rows take 288 of
    // the 290 height. That makes room for 33 buttons, the disabled one included.
    SceneObject& icons = AddGrid(panel, "icons", At(kTop, {0, -56}, {1100, 290}), {88, 88}, 11, {12, 12}).object;
    // Skips the value 0 and stops before the count, so an icon added in between shows up by
    // itself. The 7 is the number of colours and must follow that list: icon 7 wraps round to the
    // first.
    for (int icon = 1; icon < static_cast<int>(Icon::Count); ++icon) {
        AddButton(icons, "btnIcon", Stretch(), {kColors[icon % 7], static_cast<Icon>(icon), "", icon % 2 == 0});
    }
    AddButton(icons, "btnOff", Stretch(), {.caption = "Off"}).interactable = false;
    AddSlider(panel, "slider", At(kBottomLeft, {64, 176}, {280, 64})).SetValue(0.6f);
    AddTextField(panel, "field", At(kBottomLeft, {44, 110}, {320, 56}), "Your name");
    // Accented Vietnamese, a star and four kinds of tag put both the font's coverage and the
    // markup to use.
    AddText(panel, "rich", At(kBottomLeft, {44, 28}, {320, 72}),
            "Tiếng Việt, <color=#FF5D73>colour</color>, <b>bold</b>, <i>slant</i> and <size=150%>size</size> ★", 24);
    AddSlider(panel, "upright", At(kBottomLeft, {384, 62}, {64, 140}), kOrange).SetValue(0.5f);
    // Seven cards of 160 need at least 1120 in a view 650 wide, so there is something to scroll.
    ScrollView& cards =
        AddScrollGrid(panel, "cards", At(kBottomRight, {-36, 32}, {650, 206}), {160, 186}, GridLayout::kOneRow);
    for (const Color color : kColors) {
        SceneObject& card =
            AddCardButton(cards.content->object, "btnCard", Stretch(), color == kOrange ? kMint : kWhite).object;
        AddImage(card, "rays", At(kCenter, {0, 20}, {140, 140}), {Art::Shape::Rays, kYellow});
        AddIcon(card, "prize", At(kCenter, {0, 20}, {90, 90}), Icon::Trophy, color);
        AddTitle(card, "name", At(kBottom, {0, 16}, {140, 40}), "A rather long name", 28);
    }
    return root;
}

}  // namespace support
