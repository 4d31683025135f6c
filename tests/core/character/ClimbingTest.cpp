/*
 * Puts the player on a ladder, a wall and a rope and checks the speed on each, the ways off, and
 * that nothing lingers afterwards. Each scene function builds one climbable thing, GetOn brings
 * the player into the matching movement state, and the test goes on from there. A rope also
 * carries a flag that it is in use, which outlasts a jump or a slap for a while but not a revival.
 */
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Ladder/Ladder.h"
#include "Scripts/Logic/Ladder/Rope.h"
#include "Scripts/Logic/Ladder/RopeLoopAnimation.h"
#include "engine/physics/Joint.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Near;
using support::Playground;
using State = CharacterKC::State;

/// A 5 m block from z = 3 on, with a ladder up its near face.
void LadderScene() {
    Playground::Floor();
    Playground::Box({-3, 0, 3}, {3, 5, 30});
    SceneObject& ladder = SceneObject::Create("Ladder");
    ladder.layer = Layer::Ladder;
    ladder.transform.SetPosition({0, 0, 2.9f});
    // Centred at z = 2.9 and 0.2 m deep, the collider fills the space from 2.8 to the block's face
    // at 3. Its centre is raised so that it spans heights 0 to 5.
    ladder.Add<BoxCollider>(Vec3(1.2f, 5, 0.2f), Vec3(0, 2.5f, 0));
    ladder.Add<Ladder>().height = 5;
}

/// An 8 m block whose climbable face, at x = -2, looks along +x.
void WallScene() {
    Playground::Floor();
    Playground::Box({-30, 0, -3}, {-2, 8, 3}, Layer::Wall);
}

/// A ledge that ends at z = 1, and beyond it a 5 m rope whose end hangs where a runner leaves the ledge.
void RopeScene() {
    Playground::Box({-3, -1, -3}, {3, 0, 1});
    SceneObject& object = SceneObject::Create("Rope");
    object.transform.SetPosition({0, 0, 2.2f});
    // A trigger, so the player can pass into it and grab the rope instead of bumping against it.
    object.Add<SphereCollider>(0.3f).isTrigger = true;
    Rope& rope = object.Add<Rope>();
    // The anchor is 3 m beyond the rope's end and 3.7 m above it, so the rope starts about 39
    // degrees from vertical, within its limit.
    rope.anchorPoint = object.AddChild("Anchor", {0, 3.7f, 3}).transform;
    rope.HandRTF = object.AddChild("HandR").transform;
}

void GetOn(Playground& game, State state) {
    // The wall lies towards -x, the ladder and the rope towards +z.
    game.hands.Stick(state == State::WallClimb ? Vec2(-1, 0) : Vec2(0, 1));
    if (state == State::WallClimb) {
        // A full second of running against the wall must change nothing; only the jump that
        // follows may start the climb. Ladder and rope are taken by moving into them.
        game.Run(1);
        ASSERT_EQ(game.Movement(), State::Default) << "a wall is not climbed from the ground";
        game.Click("objAction");
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.Movement() == state; }, 2));
}

void ExpectToStandOnTop(Playground& game, float height) {
    EXPECT_TRUE(game.RunUntil([&] { return game.Movement() == State::Default; }, 10));
    // Checked again after half a second, so that a player who slips back or takes hold again
    // fails.
    game.Run(0.5);
    EXPECT_EQ(game.Movement(), State::Default);
    EXPECT_TRUE(game.Hero().IsOnStableGround());
    EXPECT_NEAR(game.Position().y, height, 0.05f);
}

TEST(Ladder, IsClimbedAtFiveMetresASecondAndLeftOverTheTop) {
    Playground game;
    game.Open(Mode::Other, LadderScene);
    GetOn(game, State::Climbing);
    // Measured above 1 m, when the climb is under way.
    ASSERT_TRUE(game.RunUntil([&] { return game.Position().y > 1; }));
    EXPECT_THAT(game.Hero().motor->Velocity(), Near({0, 5, 0}, 0.01f));
    // The player hangs 0.2 m in front of the ladder's face at z = 2.8.
    EXPECT_NEAR(game.Position().z, 2.8f - 0.2f, 0.02f);
    ExpectToStandOnTop(game, 5);
}

TEST(Wall, IsClimbedFromAJumpAndLeftOverTheTop) {
    Playground game;
    game.Open(Mode::Other, WallScene);
    GetOn(game, State::WallClimb);
    // The blend leaves a steady speed of 4 * (1 - e^-0.24), about 0.85 m/s rather than 4.
    game.Run(0.5);
    // The velocity is blended from zero in every step.
    EXPECT_NEAR(game.Hero().motor->Velocity().y, 4 * (1 - std::exp(-12 * 0.02f)), 0.01f);
    // At that speed 8 m take about 9.4 s, so a slightly slower climb would run past the helper's
    // 10 s.
    ExpectToStandOnTop(game, 8);
}

TEST(Wall, AJumpPushesOffItEvenInAFrameWithoutAPhysicsStep) {
    // At 200 frames a second and a physics step of 0.02 s, one frame in four has a step. The four
    // phases put the press at each place in that cycle.
    for (int phase = 0; phase < 4; ++phase) {
        Playground game(200);
        game.Open(Mode::Other, WallScene);
        GetOn(game, State::WallClimb);
        game.Frames(200 + phase);
        game.hands.Press("objAction");
        ASSERT_TRUE(game.RunUntil([&] { return game.Movement() == State::Default; }, 0.05)) << phase;
        // The wall faces +x, so the push of 5 leads away from it.
        EXPECT_THAT(game.Hero().motor->Velocity(), Near({5, 11, 0}, 0.01f));
    }
}

TEST(Rope, SwingsWithinSixtyDegreesAndLetsGoOnAJump) {
    Playground game;
    game.options.body.model = content::models::kMonkey;
    game.Open(Mode::Monkey, RopeScene);
    const Ref<Rope> rope = Scenes::FindFirst<Rope>();
    const Vec3 anchor = rope->anchorPoint->Position();
    GetOn(game, State::Swing);
    // Lets the rope swing on its own, without the player's steering.
    game.hands.Stick({0, 0});
    game.Run(0.1);

    float farthest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.Frames();
        ASSERT_NEAR(Distance(game.Position(), anchor), 5, 0.05f);
        // Leaves 2 degrees of tolerance above the limit of 60.
        ASSERT_LT(Angle(game.Position() - anchor, kDown), 62);
        farthest = std::max(farthest, game.Position().z);
    }
    // Without this, a rope that merely hung still would pass the loop above.
    EXPECT_GT(farthest, anchor.z + 2);

    // Lets go beyond the anchor on the way forward, so the release velocity points away from the
    // ledge.
    ASSERT_TRUE(game.RunUntil([&] { return game.Position().z > anchor.z && game.Hero().motor->Velocity().z > 3; }));
    game.Click("objAction");
    EXPECT_EQ(game.Movement(), State::Default);
    const Vec3 release = game.Hero().motor->Velocity();
    game.Run(0.2);
    EXPECT_THAT(game.Hero().motor->Velocity(), Near(release)) << "a straight flight comes first";
    game.Run(0.15);
    // A release at 3 m/s must by now have grown to more than 9.
    EXPECT_GT(game.Hero().motor->Velocity().z, 2 * release.z + 3);
    // The rope stays marked as used 0.35 s after the jump and is free by 1.45 s.
    EXPECT_TRUE(rope->isBeingUsed);
    game.Run(1.1);
    EXPECT_FALSE(rope->isBeingUsed);
}

TEST(Revival, EndsEveryClimbAndFreesTheRope) {
    const std::pair<State, void (*)()> climbs[] = {
        {State::Climbing, LadderScene}, {State::WallClimb, WallScene}, {State::Swing, RopeScene}};
    for (const auto& [state, scene] : climbs) {
        SCOPED_TRACE(EnumName(state));
        Playground game;
        game.Open(Mode::Other, scene);
        GetOn(game, state);
        // With the stick still pushed, the revived player would walk straight back into the climb.
        game.hands.Stick({0, 0});
        game.Frames(2);
        game.Hero().Kill();
        game.Run(0.2);
        game.Hero().Revive({0, 1, -2}, kNoRotation);
        // Only the rope scene has one. It must be free at once, without the delay that follows a
        // jump.
        if (const auto rope = Scenes::FindFirst<Rope>()) {
            EXPECT_FALSE(rope->isBeingUsed);
        }
        game.Run(1);
        EXPECT_EQ(game.Movement(), State::Default);
        EXPECT_THAT(game.Position(), Near({0, 0, -2}, 0.1f));
    }
}

TEST(Rope, ItsLoopSwingsBothWaysUpToTheLimit) {
    Playground game;
    Ref<HingeJoint> hinge;
    game.Open(Mode::Other, [&] {
        Playground::Floor();
        SceneObject& rope = Playground::Box({9.9f, 5, -0.1f}, {10.1f, 9, 0.1f});
        rope.Add<RigidBody>();
        hinge = rope.Add<HingeJoint>();
        // The box is 4 m tall, so 2 m above its centre is its top end, from which it hangs.
        hinge->anchor = {0, 2, 0};
        hinge->useMotor = true;
        hinge->motor.force = 1000;
        rope.Add<RopeLoopAnimation>();
    });
    // Both extremes start at the resting angle, so each side must really be reached within the 400
    // frames.
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 400; ++frame) {
        game.Frames();
        least = std::min(least, hinge->Angle());
        most = std::max(most, hinge->Angle());
    }
    EXPECT_NEAR(least, -60, 6);
    EXPECT_NEAR(most, 60, 6);
}

TEST(Rope, IsFreedWhenASlapEndsTheSwing) {
    Playground game;
    game.Open(Mode::Other, RopeScene);
    const Ref<Rope> rope = Scenes::FindFirst<Rope>();
    // The ledge ends at z = 1 with nothing below it, so this keeps the fall after the slap out of
    // the test.
    game.Hero().fallDetector->SetEnabled(false);
    GetOn(game, State::Swing);
    // The attack is called directly, so the bot's own decisions play no part.
    Playground::AddBot({2, 0, -2}).character->object.Get<CharacterAttack>()->AttackPlayer();
    ASSERT_TRUE(game.RunUntil([&] { return game.Movement() == State::Default; }, 2.6));
    // As after a jump, the rope is still marked as used when the swing ends and is freed a little
    // later.
    EXPECT_TRUE(rope->isBeingUsed);
    game.Run(1.6);
    EXPECT_FALSE(rope->isBeingUsed);
}

}  // namespace
