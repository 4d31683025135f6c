/*
 * Shows a call-out on the skill button while the player can take off. AddWingHint collects the
 * take-off pads from the route once and builds the call-out hidden; the WingHint component then
 * decides on each update whether it shows.
 */
#include "content/modes/goose/WingHint.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Player/Player.h"
#include "content/screens/Flourish.h"

namespace content {
namespace {

using namespace ui;

class WingHint final : public Component {
public:
    Ref<SceneObject> callOut;
    std::vector<RouteStep> pads;

private:
    void OnUpdate() override {
        constexpr float kAroundPad = 1.6f;
        const Game::Character& body = *Game::Player::Instance()->character;
        const auto isUnderfoot = [&](const RouteStep& pad) {
            return pad.Covers(body.transform.Position(), kAroundPad);
        };
        // Readiness is tested first, so the pads are searched only while the skill can be used.
        callOut->SetActive(body.controller->isReadySkill && std::ranges::any_of(pads, isUnderfoot));
    }
};

}  // namespace

void AddWingHint(const Hud& hud, const Route& route) {
    auto& hint = hud.safeArea.Add<WingHint>();
    // Starts at 1 because a pad is the step before a flight: a Fly step at index 4 stores a copy
    // of step 3.
    for (size_t i = 1; i < route.steps.size(); ++i) {
        if (route.steps[i].move == RouteStep::Move::Fly) hint.pads.push_back(route.steps[i - 1]);
    }

    SceneObject& callOut = AddGroup(*hud.gui.objSkill, "wingHint", At(kTop, {0, 104}, {250, 72}));
    AddImage(callOut, "tail", At(kBottom, {0, -14}, {34, 34}),
             {.shape = Art::Shape::Flat, .color = palette::kCream, .radius = 4})
        .transform.SetLocalEulerAngles({0, 0, 45});
    AddCard(callOut, "card", Stretch(), palette::kCream).raycastTarget = false;
    AddText(callOut, "text", Stretch(8), "Press to fly!", 34);
    Flourish& bob = callOut.Add<Flourish>();
    bob.bob = kUp * 7.0f;
    bob.period = 0.8f;
    callOut.SetActive(false);
    hint.callOut = callOut;
}

}  // namespace content
