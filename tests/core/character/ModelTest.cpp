/*
 * Checks three things that take over from a character's normal body: an exploding ragdoll, a skin
 * thrown loose, and a swap to another model. Each test starts the effect by a direct call, steps
 * the game and reads velocities, component switches or the camera's target.
 */
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/CharacterRagdoll.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Joint.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Near;
using support::Playground;

/// A 1 kg ball at rest, out of the reach of physics.
RigidBody& AddLimb(SceneObject& parent, Vec3 position) {
    SceneObject& limb = parent.AddChild("Limb", position);
    limb.Add<SphereCollider>(0.1f);
    RigidBody& body = limb.Add<RigidBody>();
    SetLoose(limb, false);
    return body;
}

TEST(Ragdoll, AnExplosionUnjointsItsPartsAndScattersThem) {
    Playground game;
    game.Open(Mode::Other);
    SceneObject& model = SceneObject::Create("Model");
    model.transform.SetPosition({10, 1, 0});
    const Animator& animator = model.Add<Animator>();
    RigidBody& left = AddLimb(model, {-0.5f, 0, 0});
    // A child of the left ball, so its world x is 10 - 0.5 + 1 = 10.5.
    RigidBody& right = AddLimb(left.object, {1, 0, 0});
    right.object.Add<CharacterJoint>().connectedBody = left;
    SetLoose(left.object, true);
    auto& ragdoll = model.Add<CharacterRagdoll>();
    ragdoll._explodeForce = 300;
    ragdoll._explodeRadius = 3;
    ragdoll.GetParts();
    game.Run(0.5);
    EXPECT_THAT(right.transform.Position(), Near({10.5f, 1, 0}));

    ragdoll.Explode();
    game.Run(0.3);
    EXPECT_FALSE(animator.Enabled());
    EXPECT_EQ(right.object.Parent(), &model);
    // 300 N for one step, less a sixth for the distance.
    EXPECT_NEAR(left.Velocity().x, -5, 0.3f);
    // 300 N over a 0.02 s step gives 1 kg a speed of 6 m/s; the ball is 0.5 m from the centre of a
    // 3 m radius, so 5 m/s are left.
    EXPECT_NEAR(right.Velocity().x, 5, 0.3f);
}

TEST(Ragdoll, ASkinIsThrownLooseAndItsCharacterGetsUpAgain) {
    Playground game;
    Ref<RigidBody> limb;
    game.Open(Mode::Other, [&] {
        Playground::Floor();
        // The hero already exists while the scene callback runs, so the limb can be hung on its
        // skin there.
        limb = AddLimb(game.Hero().CharacterSkin->object, {0, 0.75f, 1.5f});
    });
    CharacterSkin& skin = *game.Hero().CharacterSkin;
    skin.TestRagdoll();
    game.Run(0.2);
    EXPECT_NEAR(limb->Velocity().z, 10, 0.5f);
    EXPECT_FALSE(skin.animator->Enabled() || game.Hero().motor->Enabled());

    game.Run(2.4);
    EXPECT_TRUE(limb->isKinematic);
    EXPECT_TRUE(skin.animator->Enabled() && game.Hero().motor->Enabled());
    game.hands.Stick({1, 0});
    game.Run(1);
    // More than 4 m in a second is close to the full 4.5 m/s, so control is back.
    EXPECT_GT(game.Position().x, 4);
}

TEST(Prince, TakesTheCharactersPlaceAndItsCameraAfterASecond) {
    Playground game;
    game.Open(Mode::FrogJump);
    game.Hero().controller->ActivePrince(SceneObject::Create("Target").transform.SetPosition({5, 9, 0}));
    game.Run(0.9);
    EXPECT_TRUE(game.Hero().object.IsActive());
    game.Run(0.2);
    EXPECT_FALSE(game.Hero().object.IsActive());

    const Transform& princess = *CameraManager::INSTANCE()->cameraThirdPerson->FollowTarget;
    EXPECT_TRUE(princess.object.IsActive());
    EXPECT_THAT(princess.Position(), Near(kZero, 0.05f));
    // The target is 5 m to the right and 9 m up; the height is left out of the facing, which stays
    // level.
    EXPECT_THAT(princess.Forward(), Near(kRight));
    EXPECT_EQ(CameraManager::FreeLook()->fieldOfView, 70);
}

}  // namespace
