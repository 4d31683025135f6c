/*
 * Builds the scene of the two-bodied course and wires its manager. The course and its surroundings
 * come first, then the player with a human body and a screen, and then the deer as a second,
 * inactive body of the same player. The manager receives the screen, the player, the template for
 * bots and the effects, and the screen gets a guide and a skill button that shows the other body.
 */
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/DeerDadi/DeerDadiManager.h"
#include "Scripts/Logic/DeerDadi/DeerDadi_Player.h"
#include "Scripts/Logic/DeerDadi/Deer_Charracter_Dadi.h"
#include "Scripts/Logic/UI/DeerDadi/UiDeerDadiManager.h"
#include "content/effects/Effects.h"
#include "content/modes/CourseScene.h"
#include "content/modes/Modes.h"
#include "content/modes/deer/AutumnForest.h"
#include "content/modes/deer/Forms.h"
#include "content/screens/Flourish.h"
#include "content/screens/GoBack.h"
#include "content/sounds/Sounds.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "framework/core/ExtensionsGameObject.h"

namespace content {
namespace {

using namespace Game;
using namespace ui;

constexpr int kFirstBots = 5;

BodyOptions BodyOf(const Form& form) {
    // The form is captured by value, so the callback does not depend on how long the caller's form
    // lives. The component added here is the one that AddSecondBody looks up on both bodies, so
    // each of them must be made through BodyOf.
    return {.model = form.model, .finish = [form](Character& body) {
                form.Tune(*body.controller);
                body.object.Add<Deer_Charracter_Dadi>();
            }};
}

BodyOptions DeerBody() {
    BodyOptions deer = BodyOf(kDeerForm);
    deer.jumpSound = "Sounds/JumpDeer";
    deer.footsteps = "Sounds/Hoofsteps";
    return deer;
}

// Bots start with the deer's gait; the floor of a signpost retunes them later to the form that it
// shows.
BodyOptions BotBody() {
    return {.finish = [](Character& body) {
        kDeerForm.Tune(*body.controller);
        body.object.Add<Deer_Charracter_Dadi>();
        body.object.Add<DeerDadi_Character_AI>();
    }};
}

/// The player begins as the human.
DeerDadi_Player& AddSecondBody(Player& player) {
    auto& bodies = player.object.Add<DeerDadi_Player>();
    bodies.characterHuman = player.character;
    bodies.characterDeer = AddBody(player.object, DeerBody(), true);
    // Only one body may be active at the start. The deer is complete by now, and its components
    // can still be fetched below.
    bodies.characterDeer->object.SetActive(false);
    bodies.humanCharacterDeerDadi = bodies.characterHuman->object.Get<Deer_Charracter_Dadi>();
    bodies.deerCharacterDeerDadi = bodies.characterDeer->object.Get<Deer_Charracter_Dadi>();
    // Called once both bodies and both of their components have been assigned.
    bodies.SetCharacterDeerDadi();
    bodies.eventSwapped.Add(player, [&player] {
        // The character is read when the swap happens, not when the handler is added, so the
        // effect appears at the body that the player has at that moment.
        Ostrel::Create(Template::Named(effects::kSwap), player.character->transform.Position() + kUp * 0.6f);
    });
    return bodies;
}

/// What each body is good at, and a hand that points at the skill button.
void FillGuide(SceneObject& root) {
    SetPlace(root, Stretch());
    SceneObject& card = AddCard(root, "card", At(kCenter, {-110, 90}, {560, 350}), palette::kCream).object;
    AddText(card, "title", At(kTop, {0, -20}, {520, 50}), "You have two bodies!", 38);
    AddIcon(card, "swap", At(kCenter, {0, 0}, {72, 72}), Icon::Swap, palette::kMint);
    // The badges are 180 wide and centred 150 to either side, which leaves 120 between them for
    // the swap icon of 72.
    for (const auto& [form, x] : {std::pair{kHumanForm, -150.0f}, {kDeerForm, 150.0f}}) {
        SceneObject& badge = AddCard(card, form.name, At(kCenter, {x, 0}, {180, 180}), form.color).object;
        AddPicture(badge, "portrait", Stretch(14), form.Portrait());
        AddText(card, "talent", At(kBottom, {x, 30}, {240, 44}), form.talent, 32);
    }
    SceneObject& hint = AddGroup(root, "hint", At(kBottomRight, {-140, 292}, {240, 130}));
    AddTitle(hint, "text", At(kTop, {0, 0}, {260, 50}), "Tap to swap!", 38, palette::kYellow);
    AddIcon(hint, "arrow", At(kBottom, {0, 0}, {76, 76}), Icon::ArrowDown, palette::kYellow);
    hint.Add<Flourish>().bob = {0, 8, 0};
    hint.Get<Flourish>()->period = 0.9f;
}

UiDeerDadiManager& AddScreen(const Hud& hud) {
    auto& screen = AddProgressScreen<UiDeerDadiManager>(hud);
    screen.txtGoBack = AddGoBackCountdown(hud);

    // The shadow covers every control but the skill and settings buttons, and reaches past the safe area.
    constexpr float kBeyondAnyNotch = -400;
    screen.backGroundShadow = AddDimmer(hud.safeArea).object;
    // A negative inset pushes the edges outwards, 400 past the safe area on each side.
    SetPlace(*screen.backGroundShadow, Stretch(kBeyondAnyNotch));
    screen.backGroundShadow->SetActive(false);
    SceneObject& skill = *hud.gui.objSkill;
    // Later siblings lie on top, so both buttons move behind the shadow in the child order, the
    // settings button last. This must follow the creation of the shadow, which would otherwise
    // cover them.
    for (SceneObject* spared : {&skill, &hud.gui.btnSettings->object})
        spared->SetSiblingIndex(hud.safeArea.ChildCount() - 1);
    screen.ttrParent = hud.safeArea;
    screen.ttrGuid = Template("ttrGuid", FillGuide);

    // Relies on the icon being the first child of the skill button. The deer's portrait replaces
    // the swap icon because the player starts as the human.
    Image& icon = *skill.Child(0).Get<Image>();
    SetPlace(icon.object, At(kCenter, {0, 5}, {80, 80}));
    icon.sprite = kDeerForm.Portrait();
    return screen;
}

SceneObject& AddRunEffect(const char* effect, Character& human) {
    return Template::Named(effect).Instantiate(human.object, [](SceneObject& made) { made.SetActive(false); });
}

}  // namespace

void BuildDeerScene() {
    const AutumnForest theme;
    const CourseBuilder course = LayCourse("Deer", theme);
    AutumnForest::Surround(course);
    AddMusicAndBanner("Music/Deer");

    // The camera and both bodies hang on this player, so everything below that uses them has to
    // come after this call.
    const auto [player, human, hud] =
        AddPlayerWithHud(BodyOf(kHumanForm), {.type = MiniGameType::Deer, .skill = true, .skillIcon = Icon::Swap});
    AutumnForest::FitCamera(*player.cameraManager->_camera);

    auto& manager = SceneObject::Create("DeerDadiManager").Add<DeerDadiManager>();
    manager.UiDeerDadiManager = AddScreen(hud);
    manager.player = AddSecondBody(player);
    manager.amountBot = kFirstBots;
    manager.aiPrefab = BotTemplate(BotBody());
    manager._sfxTranformCharacter = Sound("Sounds/Swap");
    manager.fxLand = Template::Named(effects::kLanding).Instantiate(manager.object).Get<ParticleSystem>();
    manager._vfxRunHuman = AddRunEffect(effects::kRunDust, human);
    manager._vfxSpeedLine = AddRunEffect(effects::kSpeedLines, human);
    manager.iconDeer = kDeerForm.Portrait();
    manager.iconHuman = kHumanForm.Portrait();
}

}  // namespace content
