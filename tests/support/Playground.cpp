/*
 * Puts the shipped player, a full set of controls and the test's own boxes into a scene made on
 * the spot. The constructor sets default options, which a test may change until it opens the
 * scene; after that the helpers add bots, press widgets and measure by stepping frames.
 */
#include "support/Playground.h"

#include "Scripts/Factory/FactoryMiniGame.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "content/screens/Hud.h"

namespace support {
namespace {

using namespace Game;

/// Every control at once, whatever the mode, and an empty object for the go-back popup.
PlayerGUI& AddControls(SceneObject& parent) {
    const content::Hud hud = content::AddHud(parent, {.skill = true, .holdGauge = true});
    PlayerGUI& gui = hud.gui;
    gui._popupGoBack = hud.popups.AddChild("popupGoBack");
    gui._popupGoBack->SetActive(false);
    return gui;
}

}  // namespace

Playground::Playground(int framesPerSecond) : TestApp(framesPerSecond) {
    content::Register();
    options = {.body = {.model = content::models::kSpider}, .hud = AddControls};
}

void Playground::Open(Mode mode, const std::function<void()>& build) {
    // A mode without a scene name of its own, falls back to "Playground".
    const std::string name = SceneNameOf(mode).empty() ? "Playground" : std::string(SceneNameOf(mode));
    if (mode != Mode::None) {
        FactoryMiniGame::Asset()._configs = {std::make_shared<MiniGameConfig>(MiniGameConfig{.SceneName = name})};
    }
    // Runs when the scene loads, so the options are read then, and the player exists before the
    // rest is built.
    Scenes::Register(name, [this, build] {
        player = content::AddPlayer(options);
        build();
    });
    Scenes::Load(name);
    Run(0.5);
}

SceneObject& Playground::Box(Vec3 low, Vec3 high, Layer layer) {
    SceneObject& box = SceneObject::Create("Box");
    box.layer = layer;
    box.transform.SetPosition((low + high) / 2.0f);
    // The size is a plain difference, so `low` must be the lesser corner on every axis.
    box.Add<BoxCollider>(high - low);
    return box;
}

void Playground::Floor() {
    Box({-100, -1, -100}, {100, 0, 100});
}

AI& Playground::AddBot(Vec3 position, const std::function<void(Character&)>& finish) {
    const auto pacify = [&](Character& bot) {
        // Set before the caller's `finish`, so that the caller's changes win.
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
    // At 60 frames a second, half a second is 30 samples, besides the starting height.
    for (int frame = 0; frame < seconds * fps; ++frame) {
        Frames();
        peak = std::max(peak, Position().y);
    }
    return peak;
}

}  // namespace support
