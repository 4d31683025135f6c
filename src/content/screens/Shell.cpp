/*
 * Registers, by resource path, the recipes for the start-up object, the scene loader with its
 * fading curtain, and the pickup that offers a skin. Each recipe is a template around a fill
 * function, and the fill function puts the object together on the root it is given. The start-up
 * object's fill instantiates the loader under itself. From then on the loader's events drive the
 * curtain: it is switched on and faded in, faded out, and switched off at the end.
 */
#include "content/screens/Shell.h"

#include "Scripts/Item/ItemSkin.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/GameInit.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "content/effects/Effects.h"
#include "content/models/Models.h"
#include "content/screens/Flourish.h"
#include "content/screens/Hud.h"
#include "engine/core/Resources.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticMerge.h"
#include "framework/scene-loader/SceneLoader.h"
#include "framework/scene-loader/SceneLoaderHelper.h"

namespace content {
namespace {

using namespace ui;
using namespace palette;

/// Over the game's screens and under the SDK's.
constexpr int kCurtainOrder = 700;
// Serves both as the loader's fade durations and as the length of the curtain's tween. The two
// must agree, or the curtain would be switched off before it had cleared.
constexpr float kFadeSeconds = 0.3f;

CanvasGroup& AddCurtain(SceneObject& root) {
    SceneObject& curtain = root.AddChild("Curtain").Add<Canvas>(kCurtainOrder).object;
    // The backdrop takes raycasts, so touches do not reach the screens below while the curtain is
    // active.
    AddImage(curtain, "backdrop", Stretch(), {Art::Shape::Plain, kBlue}).raycastTarget = true;
    AddSunburst(curtain, At(kCenter, {0, 30}, {620, 620}), kWhite).color.a = 0.5f;
    AddIcon(curtain, "star", At(kCenter, {0, 30}, {150, 150}), Icon::Star, kYellow).object.Add<Flourish>().spin.z =
        -160;
    AddTitle(curtain, "txtLoading", At(kCenter, {0, -100}, {400, 60}), "Loading...", 42);
    auto& group = curtain.Add<CanvasGroup>();
    group.alpha = 0;
    curtain.SetActive(false);
    return group;
}

void FillSceneLoader(SceneObject& root) {
    auto& loader = root.Add<Ostrel::SceneLoader>();
    loader._fadeInDuration = loader._fadeOutDuration = kFadeSeconds;
    CanvasGroup& curtain = AddCurtain(root);
    // Holds a reference to the component, not to a local, so it stays good after this function
    // returns. The handlers below each keep their own copy.
    const auto fadeTo = [&curtain](float alpha) {
        // The curtain rests inactive, so it has to be woken before its alpha can be seen to
        // change.
        curtain.object.SetActive(true);
        // In real time, so that a paused or slowed game does not hold up the fade.
        tween::Field(curtain, &CanvasGroup::alpha, alpha, kFadeSeconds).SetRealTime();
    };
    loader._eventFadeInStart.Add(curtain, [fadeTo] { fadeTo(1); });
    loader._eventFadeOutStart.Add(curtain, [fadeTo] { fadeTo(0); });
    // An invisible but active curtain would still take touches through its backdrop.
    loader._eventFadeOutEnd.Add(curtain, [&curtain] { curtain.object.SetActive(false); });
}

/// The loader comes with it, so that every scene change has its fade, whichever scene the run began in.
void FillGameInit(SceneObject& root) {
    root.Add<Game::GameInit>();
    Ostrel::SceneLoaderSos::Prefab().Instantiate(root);
}

/// Fills the pickup's model list once the scene is known: the two goose courses have different hats.
class PickupModels final : public Component {
    void OnCreate() override {
        // Chosen here, when the pickup is created, because the active mode is not known when the
        // template is registered.
        const char* goose = Game::ActiveMode() == Game::Mode::GoosedTower ? models::kTowerGoose : models::kGoose;
        for (const char* name : {models::kSpider, goose, models::kFrog, models::kDeer}) {
            const SceneObject& model =
                Template::Named(name).Instantiate(object, [](SceneObject& root) { root.SetActive(false); });
            // The `ItemSkin` is looked up among the parents, so this component must sit below the
            // object that has it. The models are appended in the order of the names above, each
            // one inactive.
            object.GetInParent<Game::ItemSkin>()->listModel.push_back(model.Get<Game::CharacterSkin>());
        }
    }
};

void FillSkinPickup(SceneObject& root) {
    root.Add<Game::ItemSkin>();
    root.Add<KeepUnmerged>();
    auto& trigger = root.Add<SphereCollider>(1.2f);
    // With a radius of 1.2 around a centre 0.6 up, the trigger reaches from 0.6 below the pickup's
    // origin to 1.8 above it.
    trigger.center = kUp * 0.6f;
    trigger.isTrigger = true;

    ModelBuilder pedestal;
    pedestal.Cylinder(kZero, 0.85f, 0.16f, kViolet, 0.06f).Sides(20);
    pedestal.Torus(kUp * 0.16f, 0.7f, 0.05f, kYellow).Glow(0.7f).Sides(20);
    root.Add<MeshRenderer>(pedestal.Build());

    SceneObject& turntable = root.AddChild("Turntable", kUp * 0.4f);
    turntable.transform.SetLocalScale(Vec3(0.8f));
    turntable.Add<PickupModels>();
    auto& turning = turntable.Add<Flourish>();
    turning.spin = {0, 60, 0};
    turning.bob = {0, 0.08f, 0};
    // The sparkle and the text hang on the root, not on the turntable, so they neither turn nor
    // shrink with the models.
    Template::Named(effects::kSparkle).Instantiate(root);
    AddWorldText(root, "txtOffer", kUp * 2.1f, "New skin!", 0.3f, kYellow);
}

}  // namespace

void RegisterShell() {
    using Ostrel::SceneLoaderSos;
    Resources::Register<SceneLoaderSos>(SceneLoaderSos::Path(), [] {
        return SceneLoaderSos{{}, Template("SceneLoader", FillSceneLoader)};
    });
    Resources::Register<Template>("Prefabs/GameInit", [] { return Template("GameInit", FillGameInit); });
    Resources::Register<Template>(kSkinPickup, [] { return Template("SkinPickup", FillSkinPickup); });
    Scenes::AddStartHook(Game::GameInit::StartupInit);
}

}  // namespace content
