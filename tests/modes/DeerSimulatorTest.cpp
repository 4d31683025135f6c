/*
 * Walks, climbs, jumps and fights in the glade as human and as deer, by stick and buttons. The
 * fixture opens the scene, its helpers place and steer the body, and position and movement are
 * read through the driver's observation of the player. EitherBodyTest runs its tests once for each
 * body, and the remaining tests deal with ladders, swaps, attacks and what must not leak into
 * other scenes. Walk and WalkUntil leave the stick held, so a test that needs a still body must
 * release it.
 */
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/DeerSimulator/DeerControl.h"
#include "Scripts/Logic/DeerSimulator/DeerHitBox.h"
#include "Scripts/Logic/DeerSimulator/DeerPlayer.h"
#include "Scripts/Logic/DeerSimulator/HumanAnimator.h"
#include "Scripts/Logic/DeerSimulator/HumanController.h"
#include "Scripts/Logic/DeerSimulator/SimulatorBody.h"
#include "content/modes/simulator/Glade.h"
#include "drive/Observation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/CheckedDriver.h"
#include "support/TestApp.h"

namespace Game {
namespace {

using content::kGladeLine;
using support::Near;

class DeerSimulatorTest : public testing::Test {
protected:
    DeerSimulatorTest() {
        game.Open("DeerSimulator");
        game.Wait(0.2);
    }
    // The body in control at the time of the call. A reference kept across a swap still means the
    // former one.
    static SimulatorBody& Body() { return DeerPlayer::instance()->deerControl->Body(); }
    static Vec3 Position() { return drive::ObservePlayer()->position; }
    static std::string Movement() { return drive::ObservePlayer()->movement; }
    static bool Shows(const char* flag) { return Body().animator->animator->GetBool(flag); }

    /// The camera keeps looking along +z, so the stick's axes are the world's.
    void StandAt(Vec3 position) {
        // A stick still held from the last walk would carry the body off its new place.
        game.Stick({0, 0});
        Body().transform.SetPose(position, kNoRotation);
        game.Wait(0.5);
    }
    void Walk(Vec2 stick, double seconds) {
        game.Stick(stick);
        game.Wait(seconds);
    }
    // Gives up after 4 s and returns false, which some tests expect.
    bool WalkUntil(Vec2 stick, const std::function<bool()>& arrived) {
        game.Stick(stick);
        return game.WaitUntil(arrived, 4);
    }

    support::CheckedDriver game;
};

class EitherBodyTest : public DeerSimulatorTest, public testing::WithParamInterface<StateDeerSkin> {
protected:
    // The base has opened the scene by now, with the human in control, so one press gives the
    // deer.
    EitherBodyTest() {
        if (IsDeer()) game.Click("objSkill");
    }
    static bool IsDeer() { return GetParam() == StateDeerSkin::deer; }
};
INSTANTIATE_TEST_SUITE_P(Bodies, EitherBodyTest, testing::Values(StateDeerSkin::human, StateDeerSkin::deer));

TEST_P(EitherBodyTest, WalksWhereTheCameraLooksAndOnlyTheDeerHeedsAHalfStick) {
    // Friction takes 0.36 × 30 m/s² × 0.02 s off the speed that each step sets.
    constexpr float kFriction = 0.216f;
    game.Drag({400, 0});
    game.Wait(0.5);
    const Vec3 ahead = Normalized(Flat(CameraManager::Main()->transform.Forward()));
    // Makes sure that the drag turned the camera far enough to tell its forward from the world's.
    ASSERT_GT(Angle(ahead, kForward), 45);

    // The first 0.6 s bring the body up to speed, so that the distance over the next half second
    // gives a steady velocity.
    Walk({0, 0.5f}, 0.6);
    const Vec3 from = Position();
    game.Wait(0.5);
    // At half stick the deer goes 3 - 0.216 = 2.784 m/s, and the human 6 - 0.216 = 5.784 m/s.
    EXPECT_THAT((Position() - from) / 0.5f, Near(ahead * ((IsDeer() ? 3 : 6) - kFriction), 0.15f));
    EXPECT_LT(Angle(Body().transform.Forward(), ahead), 2);
}

TEST_P(EitherBodyTest, JumpsAgainAtEachLandingWhileTheButtonIsHeld) {
    // 10 m/s under 30 m/s² in steps of 0.02 s rises 1.57 m and is back in 0.65 s.
    game.Press("objAction");
    for (int jump = 0; jump < 2; ++jump) {
        ASSERT_TRUE(game.WaitUntil([] { return Position().y > 1.5f; }, 0.5));
        EXPECT_TRUE(Shows("Jumping"));
        // The body passes 1.5 m after about 0.26 s, so 0.35 s later it is well below that again.
        // The next round therefore needs a second jump.
        EXPECT_FALSE(game.WaitUntil([] { return Position().y > 1.85f; }, 0.35));
    }
    game.Release("objAction");
    game.Wait(1);
    EXPECT_NEAR(Position().y, 0, 0.02);
    EXPECT_FALSE(Shows("Jumping"));
}

TEST_P(EitherBodyTest, TakesLowStepsAndIsStoppedByAHighOne) {
    StandAt({content::kLowStepLane, 0, kGladeLine - 2});
    // Asking for ground as well keeps a body in mid-air from counting as arrived.
    ASSERT_TRUE(WalkUntil({0, 1}, [] { return Position().z > kGladeLine + 5.2f && Movement() == "Ground"; }));
    Walk({0, 0}, 0.5);
    EXPECT_NEAR(Position().y, 1, 0.03);

    StandAt({content::kHighStepLane, 0, kGladeLine - 2});
    Walk({0, 1}, 2);
    // The height is compared too, so neither body may have climbed the step. The deer stops 0.5
    // short of it and the human 0.3.
    EXPECT_THAT(Position(), Near({content::kHighStepLane, 0, kGladeLine - (IsDeer() ? 0.5f : 0.3f)}, 0.05f));
}

TEST_P(EitherBodyTest, WalksUpASlopeWithoutHoppingAndOnlyTheDeerLeansToIt) {
    StandAt({content::kSlopeLane, 0, kGladeLine - 2});
    ASSERT_TRUE(WalkUntil({0, 1}, [] { return Position().z > kGladeLine + 1.5f; }));
    // Stops at the far mark or at the first moment off the ground. The next check tells which: a
    // hop would have ended it short of the mark.
    game.WaitUntil([] { return Position().z > kGladeLine + 5 || Movement() != "Ground"; });
    EXPECT_GT(Position().z, kGladeLine + 5);
    // A rise of 1.6 over 6 is about 14.9 degrees. The human stays upright.
    EXPECT_NEAR(Angle(Body().transform.Up(), kUp), IsDeer() ? Degrees(std::atan(1.6f / 6)) : 0, 2);
}

TEST_P(EitherBodyTest, OnlyTheHumanClimbsTheLadder) {
    // The ladder is straight ahead of the starting place. The deer has to fail for the whole 4 s.
    EXPECT_EQ(WalkUntil({0, 1}, [] { return Position().y > 3.4f && Movement() == "Ground"; }), !IsDeer());
    EXPECT_FALSE(Shows("Climbing"));
}

TEST_F(DeerSimulatorTest, AClimberHangsStillAndLeavesByTheFootOrByAJump) {
    ASSERT_TRUE(WalkUntil({0, 1}, [] { return Position().y > 1; }));
    Walk({0, 0}, 0.1);
    const Vec3 hold = Position();
    game.Wait(1);
    EXPECT_THAT(Position(), Near(hold));
    EXPECT_TRUE(Shows("Climbing"));

    // Climbing down must turn into walking away at the foot, here by more than 2 m.
    Walk({0, -1}, 1);
    EXPECT_EQ(Movement(), "Ground");
    EXPECT_LT(Position().z, hold.z - 2);
    EXPECT_NEAR(Position().y, 0, 0.05);

    // With this reach, the ladder is still in sight after the first step of the jump.
    DeerPlayer::instance()->humanCharacter->controller->ladderRayDistance = 1;
    ASSERT_TRUE(WalkUntil({0, 1}, [] { return Position().y > 2; }));
    game.Stick({0, 0});
    game.Click("objAction");
    game.Wait(0.15);
    EXPECT_EQ(Movement(), "Air");
    // About 8.94 m/s away from the ladder, the share of 10 m/s along a direction of one part back
    // and half a part up. Gravity leaves this axis alone, so it can be checked 0.15 s later.
    EXPECT_NEAR(Body().Controller().rigidbody->Velocity().z, -10 / std::sqrt(1.25f), 0.01);
    EXPECT_FALSE(Shows("Climbing"));
}

TEST_F(DeerSimulatorTest, AClimberWhoWasADeerForAMomentDoesNotSlideDown) {
    ASSERT_TRUE(WalkUntil({0, 1}, [] { return Position().y > 2.5f; }));
    Walk({0, 0}, 0.1);
    // Two presses with no wait between them: deer, and at once human again, who must still hold on
    // to the ladder.
    game.Click("objSkill");
    game.Click("objSkill");
    const Vec3 hold = Position();
    game.Wait(1);
    EXPECT_TRUE(Shows("Climbing"));
    EXPECT_NEAR(Position().y, hold.y, 0.05);
}

TEST_F(DeerSimulatorTest, ADeerThatFallsOverAnEdgeLandsOnItsFeet) {
    // Just short of the top, where the swap leaves a deer that cannot climb and so falls.
    ASSERT_TRUE(WalkUntil({0, 1}, [] { return Position().y > 3.3f; }));
    game.Stick({0, 0});
    game.Click("objSkill");
    EXPECT_FALSE(game.WaitUntil([] { return Angle(Body().transform.Up(), kUp) > 46; }, 3));
}

TEST_F(DeerSimulatorTest, ASwapCarriesThePoseAndTheCameraOverAndBeginsAttacksAfresh) {
    // Turns the human to the right, so that a pose carried over differs from the one it began
    // with.
    Walk({1, 0}, 0.6);
    Walk({0, 0}, 0.2);
    game.Click("btnAttack");
    SimulatorBody& human = Body();
    const Vec3 place = Position();
    EXPECT_TRUE(Shows("Attack"));

    game.Click("objSkill");
    game.Wait(0.2);
    ASSERT_NE(&Body(), &human);
    EXPECT_FALSE(human.object.IsActive());
    EXPECT_THAT(Position(), Near(place, 0.02f));
    EXPECT_THAT(Body().transform.Forward(), Near(kRight, 0.02f));
    EXPECT_EQ(CameraManager::INSTANCE()->cameraThirdPerson->FollowTarget, Body().targetCam);
    // The button switches attacking on and off. Had the human's attack passed to the deer, the
    // first press would have ended it.
    for (const bool attacking : {true, false}) {
        game.Click("btnAttack");
        EXPECT_EQ(Shows("Attack"), attacking);
    }
}

TEST_F(DeerSimulatorTest, AnAttackHurtsTheScarecrowOnlyFromNearby) {
    const Ref<DeerHitBox> box = Scenes::FindFirst<DeerHitBox>();
    game.Click("btnAttack");
    // The attack stays on, yet from the starting place it does no harm.
    game.Wait(1);
    EXPECT_EQ(box->HP, 100);
    StandAt(content::kScarecrowPlace - kForward);
    // One hit of 25 falls within the half second that StandAt waits.
    EXPECT_EQ(box->HP, 75);
    EXPECT_TRUE(game.WaitUntil([&] { return box->HP == 0; }, 3));
}

TEST_F(DeerSimulatorTest, AHitBoxCriesOutAndIsBrieflyInvincibleUntilItDies) {
    const Ref<DeerHitBox> box = Scenes::FindFirst<DeerHitBox>();
    // Blows of 30 take 100 to 70, 40 and 10, then to 0 and not below. The last round strikes a box
    // that is already dead.
    for (const float left : {70, 40, 10, 0, 0}) {
        box->audioSource->Stop();
        EXPECT_TRUE(box->GetDamage(30, false));
        EXPECT_EQ(box->audioSource->Playbacks().size(), left > 0 ? 1U : 0U);
        // After 0.2 s a further blow is refused, and after 0.6 s in all the next round's is
        // accepted.
        game.Wait(0.2);
        if (left > 0) {
            EXPECT_FALSE(box->GetDamage(30, false));
        }
        EXPECT_EQ(box->HP, left);
        game.Wait(0.4);
    }
    // Once for each of the two blows that left it at 0.
    EXPECT_THAT(game.log.Lines(Log::Level::Info), testing::Contains(testing::HasSubstr("Scarecrow đã chết.")).Times(2));

    box->HP = 100;
    // This form shields for longer: a blow is refused after 0.6 s and accepted after 1.1 s.
    EXPECT_TRUE(box->GetDamage(1, 1, false));
    game.Wait(0.6);
    EXPECT_FALSE(box->GetDamage(1, 1, false));
    game.Wait(0.5);
    EXPECT_TRUE(box->GetDamage(1, 1, false));
}

TEST_F(DeerSimulatorTest, NeitherTheRollRushNorTheGravityReachesOtherScenes) {
    HumanCharacter& human = *DeerPlayer::instance()->humanCharacter;
    // Taken before the rush, to show that the fading happens on something other than the material
    // others share.
    const auto shared = human.renderer->materials[0];
    const Color skin = shared->color;
    human.StartRollRush();
    // Half clear as drawn, and known to be so by whatever looks through it; the skin that others wear is untouched.
    EXPECT_EQ(human.renderer->Opacity(), 0.5f);
    EXPECT_EQ(shared->color, skin);
    EXPECT_FALSE(shared->IsTransparent());
    human.EndRollRush();
    EXPECT_EQ(human.renderer->Opacity(), 1);
    EXPECT_FALSE(human.renderer->materials[0]->IsTransparent());

    game.Open("Home");
    // The glade's stronger pull, 30 m/s² in the jump test, must be gone after leaving.
    EXPECT_THAT(Physics::Gravity(), Near({0, -9.81f, 0}));
}

}  // namespace
}  // namespace Game
