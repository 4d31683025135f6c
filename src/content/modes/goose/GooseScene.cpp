/*
 * Builds the goose scene in one pass: it lays the course, adds the player with its HUD, attaches
 * the wing hint and the opening flight, and hands the pieces to a GoosedManager. GooseBody
 * describes both the player's body and the bots' template. The course has to come first, because
 * the hint reads its Route and the flight reads its stages.
 */
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/Goosed/GoosedManager.h"
#include "Scripts/Logic/Goosed/Goosed_Character.h"
#include "Scripts/Logic/Goosed/Goosed_Player.h"
#include "Scripts/Logic/UI/Goosed/UiGooseManager.h"
#include "content/effects/Effects.h"
#include "content/models/Models.h"
#include "content/modes/CourseScene.h"
#include "content/modes/Modes.h"
#include "content/modes/goose/Farm.h"
#include "content/modes/goose/WingHint.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

using namespace Game;

constexpr int kFirstBots = 6;

BodyOptions GooseBody(std::string model) {
    // The finish callback tells the two uses apart by isPlayer, so a bot gets the AI on top of the
    // shared character component.
    return {.model = std::move(model), .jumpSound = "Sounds/JumpGoose", .finish = [](Character& body) {
                body.object.Add<Goosed_Character>();
                if (!body.isPlayer) body.object.Add<Goosed_Character_AI>();
            }};
}

/// Towards the windmill's sails, round it, and down over the barn's roof to where the camera stands behind the start.
void AddFlight(const CourseBuilder& course) {
    constexpr Vec3 kByTheMill[] = {{-8, 12, 76}, {-2, 7, 50}, {9, 4, 24}, {19, 1, -4}, {16, -3, -38}};
    constexpr Vec3 kByTheStart[] = {{28, 22, -34}, {8, 14, -31}, {0, 6, -17}, {0, 0.8f, -5.8f}};
    // Needs at least one stage, since front() and back() of an empty vector are undefined.
    AddFirstFlight({{.origin = course.stages.back().checkpoint.transform.Position(), .points = kByTheMill},
                    {.origin = course.stages.front().checkpoint.transform.Position(), .points = kByTheStart}});
}

}  // namespace

void BuildGooseScene() {
    const Farm theme;
    const CourseBuilder course = LayCourse("Goosed", theme);
    course.root.Get<EasyDadi_StageManager>()->SetUp();
    Farm::Surround(course);
    AddMusicAndBanner("Music/Goose");

    const auto [player, body, hud] =
        AddPlayerWithHud(GooseBody(models::kGoose), {.type = MiniGameType::Goosed, .skill = true});
    AddWingHint(hud, *course.root.Get<Route>());
    AddFlight(course);

    auto& manager = SceneObject::Create("GoosedManager").Add<GoosedManager>();
    manager.uiGooseManager = AddGoBackScreen<UiGooseManager>(hud);
    manager.player = player.object.Add<Goosed_Player>();
    // Get looks for the component that GooseBody's finish callback adds, so that callback must
    // have run by now.
    manager.player->character = body.object.Get<Goosed_Character>();
    manager.fxLand = Template::Named(effects::kLanding).Instantiate(manager.object).Get<ParticleSystem>();
    manager.aiPrefab = BotTemplate(GooseBody({}));
    manager.amountBot = kFirstBots;
}

}  // namespace content
