/*
 * Assembles the web-swinging mode from the course, the player with its HUD, and a `ZaderaManager`
 * that ties them together. The course comes first because the scenery is scattered around its
 * footprint. The player is made next, and the manager then collects the pools, screen, sounds,
 * player and bot template. `SpiderBody` describes both player and bots, so a change there reaches
 * both.
 */
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/UI/Course/PopupTutorial.h"
#include "Scripts/Logic/UI/UIProgressBar.h"
#include "Scripts/Logic/UI/Zadera/UiZaderaManager.h"
#include "Scripts/Logic/Zadera/Character_Zadera.h"
#include "Scripts/Logic/Zadera/PoolZaderaManager.h"
#include "Scripts/Logic/Zadera/UIPointerClickCheck.h"
#include "Scripts/Logic/Zadera/ZaderaManager.h"
#include "Scripts/Logic/Zadera/Zadera_Player.h"
#include "content/course/Scenery.h"
#include "content/models/Models.h"
#include "content/modes/CourseScene.h"
#include "content/modes/Modes.h"
#include "content/modes/spider/SkyIslands.h"
#include "content/sounds/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace content {
namespace {

using namespace Game;

/// The course is long and straight, and the haze has swallowed whatever lies further off than this.
constexpr float kFarClip = 280;

// The `finish` step puts `Character_Zadera` on the body; the scene later fetches that component
// for the player's manager. Only the model differs between callers: the player names one, and the
// bot template passes an empty name.
BodyOptions SpiderBody(std::string model) {
    return {
        .model = std::move(model), .jumpSound = "Sounds/JumpSpider", .shootsWebs = true, .finish = [](Character& body) {
            body.object.Add<Character_Zadera>();
        }};
}

// Creates the pool manager with the two templates it needs, a rope drawn as a line and a cobweb
// mesh. The pool's own object is the parent for pooled items, which keeps them together under the
// manager.
PoolZaderaManager& AddPools(SceneObject& parent) {
    auto& pools = parent.AddChild("Pools").Add<PoolZaderaManager>();
    pools.poolParent = pools.object;
    pools.ropePrefab = Template("Rope", [](SceneObject& rope) { rope.Add<LineRenderer>().width = 0.07f; });
    pools.webPrefab = Template("Web", [](SceneObject& web) {
        ModelBuilder model;
        Cobweb(model, 0.6f);
        web.Add<MeshRenderer>(model.Build()).castShadows = false;
    });
    return pools;
}

}  // namespace

void BuildSpiderScene() {
    // Declared before the course, so it outlives the course that is laid with it.
    const SkyIslands theme;
    const CourseBuilder course = LayCourse("Zadera", theme);
    SkyIslands::Surround(course);
    AddMusicAndBanner("Music/Spider");

    // Marks a control with `UIPointerClickCheck`, so that a tap on it is not also taken as a shot
    // at a web.
    const auto keepFromShooting = [](SceneObject& control) { control.Add<UIPointerClickCheck>(); };
    const auto [player, body, hud] = AddPlayerWithHud(
        SpiderBody(models::kSpider), {.type = MiniGameType::Zadera, .onEachControl = keepFromShooting});
    player.cameraManager->_camera->farClip = kFarClip;

    auto& screen = AddProgressScreen<UiZaderaManager>(hud);
    screen.popupTutorial = AddTutorialPopup(hud.popups, "Spider Swing",
                                            {{Icon::Jump, "Run and jump from flag to flag."},
                                             {Icon::Web, "Tap a web to be pulled to it.\nTap again to let go."},
                                             {Icon::Hand, "Drag the screen to look around."}});
    // The popup is made after `AddPlayerWithHud` has gone through its controls, so it has to be
    // marked by hand.
    keepFromShooting(screen.popupTutorial->object);

    auto& manager = SceneObject::Create("ZaderaManager").Add<ZaderaManager>();
    manager.poolZaderaManager = AddPools(manager.object);
    manager.uiZaderaManager = screen;
    manager.player = player.object.Add<Zadera_Player>();
    // Needs the component that `finish` added to the body, so it must come after
    // `AddPlayerWithHud`.
    manager.player->character = body.object.Get<Character_Zadera>();
    manager.sfxZaderaShot = Sound("Sounds/WebShot");
    manager.sfxZaderaSilk = Sound("Sounds/WebSilk");
    manager.aiPrefab = BotTemplate(SpiderBody({}));
}

}  // namespace content
