/*
 * Builds the playing screen and wires its widgets into PlayerGUI, which the game logic works
 * through. AddHud makes the look area, the controls, the menu buttons and the popups in turn, then
 * lets the caller's hook visit the controls. Widgets that the options leave out are still created
 * and only switched off, so the references in PlayerGUI are set in every mode. The helpers fill in
 * `gui` as they go, and some read what an earlier step stored there.
 */
#include "content/screens/Hud.h"

#include "Scripts/Logic/Ads/AdsPlayerBanner.h"
#include "Scripts/Logic/BGM/BGMHelper.h"
#include "Scripts/Logic/Player/PlayerGUIScale.h"
#include "Scripts/Logic/Skin/PopupSkin.h"
#include "Scripts/Logic/Skin/PopupSkinItem.h"
#include "Scripts/Logic/UI/Popup/PopupSetting.h"
#include "Scripts/Logic/UI/Popup/PopupSkipStage.h"
#include "Scripts/Logic/UI/UIPointerClick.h"
#include "Scripts/Logic/UI/UIPointerDrag.h"
#include "Scripts/Logic/UI/UiHoldJump.h"
#include "content/screens/TesterPanel.h"
#include "content/sounds/Sounds.h"
#include "framework/core/GuiSafeArea.h"

namespace content {

using namespace ui;
using namespace palette;
using Game::PlayerGUI;

namespace {

// The tester panel lies between the look area and all the rest, so it can take no touch that is meant for a control.
constexpr int kLookOrder = 8, kTesterOrder = 9, kSortOrder = 10;
constexpr Vec2 kMenuButton{96, 96};

// The style is a copy, so the changes stay in here. Play buttons are round and make no click
// sound, whatever the caller passes.
Button& AddPlayButton(SceneObject& parent, std::string name, Vec2 offset, float side, ButtonStyle style) {
    style.round = true;
    style.audible = false;
    return AddButton(parent, std::move(name), At(kBottomRight, offset, Vec2(side)), style);
}

// Needs gui._objJump to be set already. As a child of it, the gauge is also hidden wherever
// jumping is switched off.
void AddHoldGauge(PlayerGUI& gui, bool shown) {
    const Gauge gauge = AddProgressBar(*gui._objJump, "uiHoldJump", At(kBottomRight, {-48, 212}, {148, 34}), kOrange);
    gauge.label.text = "Hold";
    gauge.label.format.fontSize = 20;
    gui.uiHoldJump = gauge.object.Add<Game::UiHoldJump>();
    gui.uiHoldJump->imgFill = gauge.fill;
    gauge.fill.object.Add<Game::JumpHoldProgress>().imgFill = gauge.fill;
    gauge.object.SetActive(shown);
}

void AddPlayControls(PlayerGUI& gui, SceneObject& area, const HudOptions& options) {
    gui._objMove = AddJoystick(area, "_objMove").object;

    gui._objJump = AddGroup(area, "_objJump");
    gui.objAction = AddPlayButton(*gui._objJump, "objAction", {-48, 52}, 148,
                                  {.color = kGrass, .icon = Icon::Jump, .key = Key::Space})
                        .object;
    gui.objAction->Add<Game::UIPointerClick>();
    AddHoldGauge(gui, options.holdGauge);
    gui._objJump->SetActive(options.jump);

    gui.btnAttack =
        AddPlayButton(area, "btnAttack", {-226, 40}, 98, {.color = kCoral, .icon = Icon::Slap, .key = Key::F});
    gui._cooldownImg = AddCooldown(*gui.btnAttack, "_cooldownImg");
    gui.btnAttack->object.SetActive(options.attack);

    // Where there is no jumping, the skill lies under the thumb.
    const ButtonStyle skillStyle{.color = kBlue, .icon = options.skillIcon, .key = Key::E};
    // Beside a jump button the skill is the smaller one, up and to the left; otherwise it takes
    // over the jump button's exact place and size.
    Button& skill = options.jump ? AddPlayButton(area, "objSkill", {-208, 172}, 104, skillStyle)
                                 : AddPlayButton(area, "objSkill", {-48, 52}, 148, skillStyle);
    gui._cooldownImgSkill = AddCooldown(skill, "_cooldownImgSkill");
    gui.objSkill = skill.object.Add<Game::UIPointerClick>().object;
    gui.objSkill->SetActive(options.skill);

    gui.objBlock = AddPlayButton(area, "objBlock", {-72, 256}, 84, {.color = kMint, .icon = Icon::Shield}).object;
    gui.objBlock->Add<Game::UIPointerClick>();
    // No option governs this button: it starts switched off in every mode.
    gui.objBlock->SetActive(false);
}

// References to the parts of one corner button, which AddMenuButtons hands on to PlayerGUI.
struct Offer {
    Button& button;
    Image& glow;
    Image& face;
};

/// A button of the top right corner, with the glow that draws the eye to it.
Offer AddOffer(SceneObject& area, const std::string& name, int row, const ButtonStyle& style, bool shown) {
    // Room for two neighbours to swell at once.
    constexpr float kGap = 34;
    // Rows are 130 apart: row 0 starts 20 below the corner and row 1 starts 150 below it, ending
    // at 246. That stays within the 260 that Hud reserves for this corner.
    const Vec2 offset(-24, -20 - (kMenuButton.y + kGap) * static_cast<float>(row));
    SceneObject& slot = AddGroup(area, name + "Slot", At(kTopRight, offset, kMenuButton));
    Image& glow = AddSunburst(slot, Stretch(-60));
    glow.object.SetActive(false);
    Button& button = AddButton(slot, name, Stretch(), style);
    // Switching off the slot hides the button and its glow together, whatever state the glow is
    // in.
    slot.SetActive(shown);
    return {button, glow, *button.object.Get<Image>()};
}

void AddMenuButtons(PlayerGUI& gui, SceneObject& area, const HudOptions& options) {
    gui.btnSettings =
        AddButton(area, "btnSettings", At(kTopLeft, {24, -20}, {78, 78}), {.icon = Icon::Gear, .key = Key::Escape});
    const Offer skip = AddOffer(area, "btnSkipStage", 0, {kOrange, Icon::Skip, "Skip"}, options.skip);
    gui.btnSkipStage = skip.button;
    gui.imgDeco = skip.glow;
    gui.imgMain = skip.face;
    const Offer skins =
        AddOffer(area, "btnSkinShop", options.skip ? 1 : 0, {kViolet, Icon::Shirt, "Skins"}, options.skins);
    gui.btnSkinShop = skins.button;
    gui.imgDecoSkin = skins.glow;
    gui.imgMainSkin = skins.face;
}

/// Fades what lies on an image along with the image.
class FadeWithImage final : public Component {
    // Done in the late update, so that it picks up a colour changed during the same frame's
    // updates. The object must have an Image.
    void OnLateUpdate() override { _group.alpha = object.Get<Image>()->color.a; }

    // The initialiser adds the group as the component is made, so users of FadeWithImage need not
    // add one.
    CanvasGroup& _group = object.Add<CanvasGroup>();
};

Image& AddMissNotice(SceneObject& area) {
    Image& notice = AddImage(area, "notify", At(kTop, {0, -150}, {400, 64}),
                             {Art::Shape::Flat, kInk.WithAlpha(0.75f), Art::kRound});
    AddIcon(notice.object, "icon", At(kMidLeft, {16, 0}, {46, 46}), Icon::Web);
    AddTitle(notice.object, "text", At(kMidRight, {-20, 0}, {312, 44}), "Nothing to stick to!", 30);
    notice.object.Add<FadeWithImage>();
    notice.object.SetActive(false);
    return notice;
}

Game::UIProgressBar& AddProgress(SceneObject& area) {
    const Gauge gauge = AddProgressBar(area, "progressBar", At(kTop, {0, -20}, {408, 48}));
    auto& bar = gauge.object.Add<Game::UIProgressBar>();
    bar._image = gauge.fill;
    bar._text = gauge.label;
    return bar;
}

// The slider reports to PlayerGUIScale, which also gets the knob and the two hint arrows. The
// component is left disabled once everything is wired up.
Game::PlayerGUIScale& AddScaleSlider(SceneObject& area) {
    auto& scale = AddGroup(area, "guiScale").Add<Game::PlayerGUIScale>();
    Slider& slider = AddSlider(scale.object, "_slider", At(kMidLeft, {32, 90}, {64, 200}));
    scale._slider = slider;
    scale._sliderKnob = slider.knob->transform;
    scale._objTutorialUp = AddIcon(slider.object, "up", At(kTop, {64, 0}, {48, 48}), Icon::ArrowUp).object;
    scale._objTutorialDown = AddIcon(slider.object, "down", At(kBottom, {64, 0}, {48, 48}), Icon::ArrowDown).object;
    slider.eventValueChanged.Add(&scale, &Game::PlayerGUIScale::Slider_OnValueChanged);
    scale.SetTutorial(false, false);
    scale.SetEnabled(false);
    return scale;
}

// Searching with inactive objects included matters here: popups start closed and many buttons
// start switched off, and the hook has to reach those too.
void VisitControls(const PlayerGUI& gui, const std::function<void(SceneObject&)>& visit) {
    visit(*gui._objMove);
    for (const Ref<Button>& button : gui.object.GetAllInChildren<Button>(Inactive::Include)) visit(button->object);
    for (const auto& popup : gui.object.GetAllInChildren<Game::BasePopup>(Inactive::Include)) visit(popup->object);
}

}  // namespace

Hud AddHud(SceneObject& parent, const HudOptions& options) {
    SceneObject& root = parent.AddChild("Hud");
    root.Add<Canvas>(kSortOrder);
    auto& gui = root.Add<PlayerGUI>();
    // The look area has a canvas of its own, two orders below the main one, so controls lying over
    // it get their touches first.
    gui.objLook = AddTouchArea(root.AddChild("Look").Add<Canvas>(kLookOrder).object, "objLook");
    gui.objLook->Add<Game::UIPointerDrag>();

    SceneObject& area = AddGroup(root, "safeArea");
    area.Add<Ostrel::GuiSafeArea>()._refreshOnUpdate = true;
    AddPlayControls(gui, area, options);
    AddMenuButtons(gui, area, options);
    gui.notify = AddMissNotice(area);

    // A sibling of the safe area and not a child, so popups lie outside what GuiSafeArea manages.
    SceneObject& popups = AddGroup(root, "popups");
    gui.popupSkin = AddSkinPopup(popups, options.type);
    gui.popupSkipStage = AddSkipStagePopup(popups);
    gui.popupSetting = AddSettingsPopup(popups, "popupSetting", true);
    gui.popupSkinItem = AddSkinItemPopup(popups);

    // The panel goes under `parent`, not under the Hud's own root, so the visit on the next line
    // does not come across its buttons.
    if (options.testerPanel) AddTesterPanel(parent, gui, kTesterOrder);
    // Runs once, on what exists by now. Popups that a mode adds through the returned Hud, such as
    // the go-back popup, are not visited.
    if (options.onEachControl) VisitControls(gui, options.onEachControl);
    // The braces evaluate from left to right, so the scale slider is added before the progress
    // bar.
    return {gui, AddScaleSlider(area), area, AddProgress(area), popups};
}

// The host is an object of its own and not part of the Hud, so this does not depend on AddHud
// having been called.
void AddMusicAndBanner(std::string_view music) {
    SceneObject& host = SceneObject::Create("MusicAndBanner");
    host.Add<Game::BGMStarter>()._bgm = Sound(music);
    host.Add<Game::AdsPlayerBanner>();
}

}  // namespace content
