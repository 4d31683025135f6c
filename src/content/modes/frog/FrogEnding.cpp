/*
 * Sets up the closing scene before the castle: a princess who is there from the start, and a frog,
 * a prince and a camera that wait inactive. The manager is given those three, and each runs its
 * own Entrance action once it has been activated and starts. The frog's entrance turns the
 * princess towards him; the prince's makes both cheer and replaces the controls with the closing
 * screen.
 */
#include "content/modes/frog/FrogEnding.h"

#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/FrogJump/FrogJumpManager.h"
#include "Scripts/Logic/FrogJump/Princess_Character.h"
#include "Scripts/Logic/Skin/SkinChoice.h"
#include "Scripts/Logic/UI/Popup/PopupSetting.h"
#include "content/course/pieces/Devices.h"
#include "content/effects/Effects.h"
#include "content/models/Models.h"
#include "content/modes/frog/FrogCastle.h"
#include "content/screens/Flourish.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

using namespace Game;

/// Acts as its object makes its entrance.
class Entrance final : public Component {
public:
    explicit Entrance(std::function<void()> action) : _action(std::move(action)) {}

private:
    // Depends on OnStart being held back while the object is inactive. AddFrogEnding deactivates
    // the waiting cast before it returns, so no action runs during setup.
    void OnStart() override { _action(); }

    std::function<void()> _action;
};

SceneObject& AddActor(SceneObject& parent, const char* model, Vec3 position, float yaw) {
    SceneObject& actor = parent.AddChild("Actor", position, Euler(0, yaw, 0));
    Template::Named(model).Instantiate(actor);
    return actor;
}

void Cheer(SceneObject& actor) {
    actor.GetInChildren<Animator>()->Play("Win");
}

SceneObject& AddPrincess(SceneObject& set) {
    SceneObject& actor = AddActor(set, models::kPrincess, kZero, 180);
    auto& princess = actor.Add<Princess_Character>();
    princess._collider = AddTrigger(actor, kZero, {4, 5, 3});
    princess.helpmeGO = actor.AddChild("Help", kUp * 2.6f);
    princess.helpmeGO->Add<Flourish>().bob = kUp * 0.15f;
    ui::AddWorldText(*princess.helpmeGO, "Text", kZero, "Help me!", 0.6f, palette::kYellow);
    return actor;
}

/// Swaps the controls, which have no body to move any more, for a closing line and the way home.
void ShowClosingScreen(const Hud& hud) {
    // Must come before the title and the button are added, or they would be hidden along with the
    // controls. Only the settings button stays.
    for (const Ref<SceneObject>& widget : hud.safeArea.Children()) {
        widget->SetActive(widget == Ref(hud.gui.btnSettings->object));
    }
    ui::AddTitle(hud.safeArea, "txtTheEnd", ui::At(ui::kTop, {0, -30}, {760, 90}), "Happily ever after!", 64,
                 palette::kYellow);
    ui::AddButton(hud.safeArea, "btnLeave", ui::At(ui::kBottomRight, {-40, 48}, {270, 84}),
                  {.color = palette::kOrange, .icon = Icon::Home, .caption = "Home", .key = Key::Enter})
        .eventClick.Add(&hud.gui, PopupSetting::GoHome);
}

}  // namespace

SceneObject& AddFrogEnding(SceneObject& castle, FrogJumpManager& manager, const Hud& hud) {
    // Shared by frog and prince, so that the prince appears exactly where the frog stood.
    constexpr Vec3 kSuitor(-1.5f, 0, -0.2f);
    SceneObject& set = castle.AddChild("Ending", kForward * kPrincessDistance);
    SceneObject& princess = AddPrincess(set);

    SceneObject& frog = AddActor(set, models::kFrog, kSuitor, 80);
    Template::Named(effects::kSparkle).Instantiate(frog);
    frog.Add<Entrance>([&frog, &princess] {
        // Read at the entrance rather than during setup, so the frog wears the skin that is stored
        // at that moment.
        frog.GetInChildren<CharacterSkin>()->ChangeSkin(SkinChoice::Stored(MiniGameType::FrogJump));
        tween::LocalRotate(princess.transform, {0, 220, 0}, 0.6f);
        PlaySound(Sound("Sounds/Unlock"));
    });

    SceneObject& prince = AddActor(set, models::kPrince, kSuitor, 150);
    // The HUD is captured by value because the caller's reference may no longer be valid when this
    // runs. The actors are scene objects and must outlive the action.
    prince.Add<Entrance>([&prince, &princess, hud] {
        Cheer(prince);
        Cheer(princess);
        PlaySound(Sound("Sounds/Finish"));
        ShowClosingScreen(hud);
    });

    // Its x is midway between the princess at 0 and the suitor at -1.5, which keeps the pair
    // centred as the camera draws back.
    SceneObject& camera = set.AddChild("EndingCamera", {-0.75f, 1.7f, -4}, Euler(4, 0, 0));
    camera.Add<Camera>().fieldOfView = 55;
    camera.Add<Entrance>([&camera] {
        tween::LocalMove(camera.transform, {-0.75f, 2, -5.6f}, 5).SetEase(Ease::InOutSine);
    });

    manager.frog = frog;
    manager.prince = prince;
    manager.camEnding = camera;
    // The princess is left out, as she has to be visible and calling for help before the ending.
    for (SceneObject* waiting : {&frog, &prince, &camera}) waiting->SetActive(false);
    return princess;
}

}  // namespace content
