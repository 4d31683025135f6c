#include "support/Playground.h"

#include "Scripts/Factory/FactoryMiniGame.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/UIPointerClick.h"
#include "Scripts/Logic/UI/UIPointerDrag.h"
#include "Scripts/Logic/UI/UiHoldJump.h"
#include "engine/ui/Widgets.h"

namespace support {
namespace {

using namespace Game;

/// Every control at once, whatever the mode.
PlayerGUI& AddControls(SceneObject& parent) {
    SceneObject& screen = parent.AddChild("Controls");
    screen.Add<Canvas>();
    PlayerGUI& gui = screen.Add<PlayerGUI>();
    gui.objLook = ui::AddTouchArea(screen, "objLook");
    gui.objLook->Add<UIPointerDrag>();
    gui._objMove = ui::AddJoystick(screen, "objMove").object;

    float x = 0;
    const auto button = [&](const char* name) -> Button& {
        return ui::AddButton(screen, name, ui::At(ui::kBottomRight, {x -= 110, 20}, {100, 100}), {});
    };
    gui.objAction = button("objAction").object;
    gui.objAction->Add<UIPointerClick>();
    Button& skill = button("objSkill");
    gui.objSkill = skill.object;
    gui.objSkill->Add<UIPointerClick>();
    gui._cooldownImgSkill = ui::AddCooldown(skill, "cooldownSkill");
    gui.btnAttack = button("btnAttack");
    gui._cooldownImg = ui::AddCooldown(*gui.btnAttack, "cooldown");

    gui.uiHoldJump = screen.Add<UiHoldJump>();
    gui.uiHoldJump->imgFill = ui::AddProgressBar(screen, "hold", ui::At(ui::kTop, {0, 0}, {200, 30})).fill;
    gui.notify = ui::AddImage(screen, "notify", ui::At(ui::kTop, {0, -40}, {200, 30}));
    gui.notify->object.SetActive(false);
    gui._popupGoBack = ui::AddGroup(screen, "popupGoBack");
    gui._popupGoBack->SetActive(false);
    return gui;
}

}  // namespace

Playground::Playground(int framesPerSecond) : TestApp(framesPerSecond) {
    content::Register();
    options = {.body = {.model = content::models::kSpider}, .hud = AddControls};
}

void Playground::Open(Mode mode, const std::function<void()>& build) {
    // Loaded by its index, since a shipped scene may have the same name.
    const std::string name = SceneNameOf(mode).empty() ? "Playground" : std::string(SceneNameOf(mode));
    if (mode != Mode::None) {
        FactoryMiniGame::Asset()._configs = {std::make_shared<MiniGameConfig>(MiniGameConfig{.SceneName = name})};
    }
    Scenes::Register(name, [this, build] {
        player = content::AddPlayer(options);
        build();
    });
    Scenes::Load(static_cast<int>(Scenes::Names().size()) - 1);
    Run(0.5);
}

SceneObject& Playground::Box(Vec3 low, Vec3 high, Layer layer) {
    SceneObject& box = SceneObject::Create("Box");
    box.layer = layer;
    box.transform.SetPosition((low + high) / 2.0f);
    box.Add<BoxCollider>(high - low);
    return box;
}

void Playground::Floor() {
    Box({-100, -1, -100}, {100, 0, 100});
}

AI& Playground::AddBot(Vec3 position, const std::function<void(Character&)>& finish) {
    const auto pacify = [&](Character& bot) {
        bot.object.Get<CharacterAttack>()->percentNone = 2;
        if (finish) finish(bot);
    };
    return *content::BotTemplate({.model = content::models::kFrog, .finish = pacify}).Instantiate(position).Get<AI>();
}

void Playground::Click(const std::string& widget) {
    EXPECT_TRUE(hands.Press(widget)) << widget;
    Run(0.1);
    hands.Release(widget);
}

float Playground::Peak(double seconds) {
    float peak = Position().y;
    for (int frame = 0; frame < seconds * fps; ++frame) {
        Frames();
        peak = std::max(peak, Position().y);
    }
    return peak;
}

}  // namespace support
