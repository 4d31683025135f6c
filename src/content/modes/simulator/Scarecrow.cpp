/*
 * Makes a practice dummy that a deer can knock about. `AddScarecrow` assembles a collider, a
 * turning figure, a floating label and a `DeerHitBox`, and hands references to a private
 * component. That component polls the attacker on each update, passes hits to the hit box and
 * shows the remaining points. The points in the hit box are the only record of whether it is
 * standing or down.
 */
#include "content/modes/simulator/Scarecrow.h"

#include <fmt/core.h>

#include "Scripts/Logic/DeerSimulator/DeerControl.h"
#include "Scripts/Logic/DeerSimulator/DeerHitBox.h"
#include "Scripts/Logic/DeerSimulator/SimulatorBody.h"
#include "content/course/Piece.h"
#include "content/effects/Effects.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace Game;
using namespace palette;

class Scarecrow final : public Component {
public:
    Ref<DeerControl> attacker;
    Ref<DeerHitBox> hitBox;
    Ref<Transform> figure;
    Ref<Label> label;

private:
    static constexpr float kReach = 2.2f, kDamage = 25, kFullPoints = 100;
    /// One stroke of the attack animation.
    static constexpr float kStrokeSeconds = 1;

    void OnUpdate() override {
        // A scarecrow without points ignores blows, so it cannot be struck again while it lies
        // there. There is no timer here: `GetDamage` is asked on each update while the deer
        // attacks in reach, and only a true result makes the figure reel.
        const bool struck = attacker->isAttacking && hitBox->HP > 0 &&
                            Distance(attacker->Body().transform.Position(), transform.Position()) < kReach;
        if (struck && hitBox->GetDamage(kDamage, kStrokeSeconds, false)) Reel();
        label->text = fmt::format("Hit me! {:.0f}", hitBox->HP);
    }

    // Plays the reaction to a hit that has already been taken off the points. Only `figure` turns,
    // so the collider and the label stay upright. Positive pitch tips the top towards +z, which is
    // backwards for a figure that faces -z.
    void Reel() {
        constexpr Vec3 kRocked{22, 0, 0}, kFallen{82, 0, 0};
        constexpr float kSwingSeconds = 0.4f, kLyingSeconds = 3;
        Template::Named(effects::kSlap).Instantiate(transform.Position() + kUp);
        const auto rise = [this] { tween::LocalRotate(*figure, kZero, kSwingSeconds).SetEase(Ease::OutBack); };
        if (hitBox->HP > 0) {
            // A surviving figure jumps straight to the rocked pose and then eases upright, so a
            // new hit restarts the rocking from 22 degrees.
            figure->SetLocalEulerAngles(kRocked);
            rise();
            return;
        }
        tween::LocalRotate(*figure, kFallen, kSwingSeconds);
        // The delay counts from the blow, not from the end of the fall: 0.4 s of falling leaves
        // about 2.6 s on the ground. Refilling the points makes it open to hits again as soon as
        // it starts to rise.
        After(this, kLyingSeconds, [this, rise] {
            hitBox->HP = kFullPoints;
            rise();
        });
    }
};

/// It faces -z.
ModelBuilder Figure() {
    const Color straw = Color::Hex(0xF2CE6B);
    ModelBuilder model;
    model.Cylinder(kZero, 0.09f, 0.8f, kEarth).Sides(8);
    Shape& shirt = model.Ellipsoid({0, 1, 0}, {0.42f, 0.48f, 0.32f}, kBlue);
    Shape& target = model.Spot(shirt, -kForward, {42, 38}, kCream);
    model.Spot(target, -kForward, {20, 18}, kCoral);
    model.Limb({0.3f, 1.25f, 0}, {0.75f, 1.3f, 0}, 0.13f, 0.11f, kBlue).Mirror();
    model.Star({0.92f, 1.32f, 0}, 0.2f, straw, 7).Mirror();
    model.Ball({0, 1.7f, 0}, 0.3f, kCream);
    model.Ball({0.11f, 1.74f, -0.26f}, 0.055f, kInk).Mirror();
    model.Cone({0, 1.65f, -0.27f}, 0.05f, 0.2f, kOrange).Turn(-90, 0, 0);
    model.Cylinder({0, 1.88f, 0}, 0.48f, 0.05f, straw, 0.02f);
    model.Cone({0, 1.9f, 0}, 0.27f, 0.32f, straw, 0.14f);
    return model;
}

}  // namespace

void AddScarecrow(Vec3 position, DeerControl& attacker) {
    SceneObject& root = SceneObject::Create("Scarecrow");
    root.transform.SetPosition(position);
    root.Add<CylinderCollider>(0.4f, 2.0f).center = kUp;

    auto& scarecrow = root.Add<Scarecrow>();
    // `OnUpdate` uses these four references without checking them, so they must be set before the
    // first update.
    scarecrow.attacker = attacker;
    scarecrow.figure = Show(root.AddChild("Figure"), Figure()).transform;
    scarecrow.label = ui::AddWorldText(root, "Points", kUp * 2.7f, "Hit me! 100", 0.5f, kYellow);
    scarecrow.hitBox = root.Add<DeerHitBox>();
    scarecrow.hitBox->voices = {Resources::Load<AudioClip>("Sounds/DeerVoice1"),
                                Resources::Load<AudioClip>("Sounds/DeerVoice2")};
}

}  // namespace content
