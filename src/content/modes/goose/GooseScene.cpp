#include "content/modes/goose/GooseScene.h"

#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/FrogJump/TutorialCamManager.h"
#include "Scripts/Logic/Goosed/GoosedManager.h"
#include "Scripts/Logic/Goosed/Goosed_Character.h"
#include "Scripts/Logic/Goosed/Goosed_Player.h"
#include "Scripts/Logic/UI/Goosed/UiGooseManager.h"
#include "content/effects/Effects.h"
#include "content/models/Models.h"
#include "content/modes/CourseScene.h"
#include "content/modes/goose/Farm.h"
#include "content/modes/goose/WingHint.h"
#include "content/screens/GoBack.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

using namespace Game;

BodyOptions GooseBody(std::string model) {
    return {.model = std::move(model), .jumpSound = "Sounds/JumpGoose", .finish = [](Character& body) {
                body.object.Add<Goosed_Character>();
                if (!body.isPlayer) body.object.Add<Goosed_Character_AI>();
            }};
}

/// Towards the windmill's sails, round it, and down to where the camera stands behind the start.
void AddFirstFlight(const CourseBuilder& course) {
    constexpr Vec3 kByTheMill[] = {{-8, 12, 76}, {-2, 7, 50}, {9, 4, 24}, {19, 1, -4}, {16, -3, -38}};
    constexpr Vec3 kByTheStart[] = {{28, 22, -34}, {6, 10, -30}, {0, 3, -17}, {0, 0.8f, -5.8f}};
    auto& flight = SceneObject::Create("FirstFlight").Add<TutorialCamManager>();
    const auto passBy = [&flight](const Stage& stage, std::span<const Vec3> offsets) {
        for (const Vec3 offset : offsets) {
            const Vec3 point = stage.checkpoint.transform.Position() + offset;
            flight.pathPoints.emplace_back(flight.object.AddChild("Point", point).transform);
        }
    };
    passBy(course.stages.back(), kByTheMill);
    passBy(course.stages.front(), kByTheStart);
}

}  // namespace

void BuildGooseScene() {
    const Farm theme;
    const CourseBuilder course = LayCourse("Goosed", theme);
    course.root.Get<EasyDadi_StageManager>()->SetUp();
    BuildFarmland(course);
    AddMusicAndBanner("Music/Goose");

    const auto [player, body, hud] =
        AddPlayerWithHud(GooseBody(models::kGoose), {.type = MiniGameType::Goosed, .skill = true});
    AddWingHint(hud, *course.root.Get<Route>());
    AddFirstFlight(course);

    auto& screen = hud.safeArea.Add<UiGooseManager>();
    screen.uiProgressBar = hud.progressBar;
    screen.popupGoBack = AddGoBackPopup(hud);
    screen.txtGoBack = AddGoBackCountdown(hud);

    auto& manager = SceneObject::Create("GoosedManager").Add<GoosedManager>();
    manager.uiGooseManager = screen;
    manager.player = player.object.Add<Goosed_Player>();
    manager.player->character = body.object.Get<Goosed_Character>();
    manager.fxLand = Template::Named(effects::kLanding).Instantiate(manager.object).Get<ParticleSystem>();
    manager.aiPrefab = BotTemplate(GooseBody({}));
    manager.amountBot = 6;
}

}  // namespace content
