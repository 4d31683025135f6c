/*
 * Builds the shared popups and the parts they are made of. The builders start from AddPopup, fill
 * the content panel of the framed popup and store their buttons in its game class, which acts on
 * them. FramePopup gives a popup its frame, close button and opening sound and leaves it closed,
 * so a finished popup stays out of sight until game code opens it.
 */
#include "content/screens/Popups.h"

#include "Scripts/Logic/UI/Popup/PopupSetting.h"
#include "Scripts/Logic/UI/Popup/PopupSkipStage.h"
#include "Scripts/Logic/UI/Popup/PopupUnPack.h"
#include "Scripts/Logic/UI/SettingsToggle.h"
#include "content/screens/Flourish.h"
#include "content/sdk/Trimmings.h"
#include "content/sounds/Sounds.h"
#include "framework/audio/AudioManager.h"

namespace content {

using namespace ui;
using namespace palette;
using Game::SettingsToggle;

namespace {

constexpr Color kSwitchedOff = Color::Hex(0xB9B4CC);

// Plays each time the popup's object is switched on, so code that opens a popup need not play the
// sound itself.
class OpeningSound final : public Component {
    void OnEnable() override { Ostrel::AudioManager::Play(Sound("Sounds/Popup")); }
};

// The two faces are mirror images in the same place: On has its knob at the right and its word 24
// left of the centre, Off the reverse. The names must differ, as both hang under one row.
SceneObject& AddSwitchFace(SceneObject& row, bool on) {
    const Art track{Art::Shape::Well, on ? kGrass : kSwitchedOff, Art::kRound};
    SceneObject& face = AddImage(row, on ? "_objOn" : "_objOff", At(kMidRight, {-18, 3}, {128, 52}), track).object;
    AddImage(face, "knob", At(on ? kMidRight : kMidLeft, {0, 0}, {56, 56}), {Art::Shape::Chunky, kWhite, Art::kRound});
    AddTitle(face, "state", At(kCenter, {on ? -24 : 24, 0}, {60, 36}), on ? "On" : "Off", 24);
    return face;
}

void AddToggle(SceneObject& list, SettingsToggle::Type type, const std::string& caption, Icon icon, Color color) {
    // The grid sets the size of its cells, so the row just stretches to fill one.
    Button& row = AddCardButton(list, "btn" + caption, Stretch());
    AddIcon(row.object, "icon", At(kMidLeft, {18, 3}, {54, 54}), icon, color);
    AddText(row.object, "caption", At(kMidLeft, {88, 3}, {200, 44}), caption, 32).format.alignment = kMidLeft;
    auto& toggle = row.object.Add<SettingsToggle>();
    toggle.btn = row;
    toggle._type = type;
    // Both faces are handed over, so that SettingsToggle can swap them.
    toggle._objOn = AddSwitchFace(row.object, true);
    toggle._objOff = AddSwitchFace(row.object, false);
}

void AddPack(SceneObject& row, const std::string& name, Icon icon, Color color) {
    SceneObject& card = AddCard(row, name, Stretch()).object;
    AddGlow(card, "glow", At(kTop, {0, 0}, {180, 180}), color);
    AddIcon(card, "icon", At(kTop, {0, -32}, {116, 116}), icon, color);
    AddText(card, "txtName", At(kBottom, {0, 86}, {180, 40}), name);
    Button& button = AddTextButton(card, "btnBuy", At(kBottom, {0, 22}, {180, 64}), "Not for sale");
    // The button is there for ItemPack to refer to, but it takes no presses.
    button.interactable = false;
    card.Add<Game::ItemPack>().btnBuy = button;
}

/// Two flags and the leap from one to the other.
void AddSkipPicture(SceneObject& panel) {
    SceneObject& picture = AddGroup(panel, "picture", At(kTop, {0, -56}, {400, 150}));
    AddSunburst(picture, At(kCenter, {130, 0}, {190, 190}));
    AddIcon(picture, "from", At(kCenter, {-130, -8}, {96, 96}), Icon::Flag, kSwitchedOff);
    AddIcon(picture, "to", At(kCenter, {130, 0}, {120, 120}), Icon::Flag, kCoral);
    auto& nudge = AddIcon(picture, "leap", At(kCenter, {-10, 0}, {96, 96}), Icon::Skip, kOrange).object.Add<Flourish>();
    // The icon sways 10 to either side of its place, once every 0.9 seconds.
    nudge.bob = {10, 0, 0};
    nudge.period = 0.9f;
}

}  // namespace

// The game class needs these references before the popup is first opened. `content` is the panel
// to which builders add their own widgets.
void FramePopup(Game::BasePopup& popup, const PopupStyle& style) {
    const Popup frame = ui::AddPopup(popup.object, style.title, style.size, style.ribbon);
    popup.btnClose = frame.close;
    popup.canvasGroup = frame.group;
    popup.content = frame.content.Get<RectTransform>();
    popup.object.SetActive(false);
    // Added after the popup is switched off; the other way round, the sound would play while the
    // screen is being built.
    popup.object.Add<OpeningSound>();
}

Button& AddAdvertButton(SceneObject& parent, std::string name, const Place& place, std::string caption) {
    constexpr Vec2 kTagSize{44, 26};
    Button& button = AddButton(parent, std::move(name), place,
                               {.color = kGrass, .icon = Icon::Video, .caption = std::move(caption)});
    // On the corner, as a sticker, so that the caption keeps the whole face.
    trimmings::AddAdTag(button.object, At(kTopRight, {6, 4}, kTagSize));
    return button;
}

Image& AddSunburst(SceneObject& parent, const Place& place, Color color) {
    Image& rays = AddImage(parent, "sunburst", place, {Art::Shape::Rays, color});
    // At 18 degrees a second a full turn takes 20 seconds.
    rays.object.Add<Flourish>().spin = {0, 0, -18};
    return rays;
}

Game::PopupSetting& AddSettingsPopup(SceneObject& parent, std::string name, bool leadsHome) {
    // The shorter popup is for screens without the Home button. The toggles end 340 below the top,
    // which leaves 40 under them; with the button the height of 480 leaves a gap of 20 between the
    // list and the button.
    auto& popup = AddPopup<Game::PopupSetting>(parent, std::move(name), {"Settings", {540, leadsHome ? 480 : 380}});
    SceneObject& panel = popup.content->object;
    // The height is exactly three rows of 84 and two gaps of 12, so a fourth toggle needs a taller
    // list and a taller popup.
    SceneObject& list = AddGrid(panel, "toggles", At(kTop, {0, -64}, {460, 276}), {460, 84}, 1, {0, 12}).object;
    AddToggle(list, SettingsToggle::Type::Music, "Music", Icon::Music, kViolet);
    AddToggle(list, SettingsToggle::Type::Sound, "Sound", Icon::Sound, kBlue);
    AddToggle(list, SettingsToggle::Type::Vibration, "Vibration", Icon::Vibration, kMint);
    popup.btnHome = AddButton(panel, "btnHome", At(kBottom, {0, 36}, {270, 84}),
                              {.color = kOrange, .icon = Icon::Home, .caption = "Home"});
    // The button is made in either case, so popup.btnHome is always set.
    popup.btnHome->object.SetActive(leadsHome);
    return popup;
}

// Three cards of 210 take 630 of the 680 that the row is wide, so a fourth would not fit beside
// them.
Game::PopupUnPack& AddPackPopup(SceneObject& parent) {
    auto& popup = AddPopup<Game::PopupUnPack>(parent, "popupUnPack", {"Packs", {740, 470}, kViolet});
    SceneObject& panel = popup.content->object;
    SceneObject& row = AddGrid(panel, "packs", At(kTop, {0, -68}, {680, 290}), {210, 290}).object;
    AddPack(row, "Starter Pack", Icon::Gift, kCoral);
    AddPack(row, "Dress-up Pack", Icon::Shirt, kViolet);
    AddPack(row, "Hero Pack", Icon::Trophy, kYellow);
    AddText(panel, "txtNote", At(kBottom, {0, 40}, {660, 50}), "Nothing to buy here: every game is free to play!", 26);
    return popup;
}

// The Skip button spans 88 to 172 above the bottom edge and the refusal 22 to 86, so the two
// nearly touch; raising one means moving the other.
Game::PopupSkipStage& AddSkipStagePopup(SceneObject& parent) {
    auto& popup = AddPopup<Game::PopupSkipStage>(parent, "popupSkipStage", {"Skip stage", {560, 480}, kOrange});
    SceneObject& panel = popup.content->object;
    AddSkipPicture(panel);
    AddText(panel, "txtAsk", At(kTop, {0, -214}, {440, 76}), "Watch an advert and jump to the next checkpoint?");
    popup.btnSkip = AddAdvertButton(panel, "btnSkip", At(kBottom, {0, 88}, {280, 84}), "Skip");
    popup.btnNoThanks = AddTextButton(panel, "btnNoThanks", At(kBottom, {0, 22}, {240, 64}), "No thanks");
    return popup;
}

}  // namespace content
