/*
 * Drives an animator by hand-chosen time steps and checks the pose of its single joint against
 * worked values. The clips are built so that the pose itself tells what is playing: the sideways
 * offset identifies the clip and the height gives its phase. Blends and layer weights can
 * therefore be read off as plain sums.
 */
#include "engine/animation/Animator.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using support::Near;

/// Holds the one joint at `offset` and raises it by the clip's phase.
AnimatorState Rising(const std::string& name, Vec3 offset, float length, bool loop) {
    // The phase runs from 0 to 1 over the clip's length. The offset is captured by value because
    // the clip outlives this call.
    return {name,
            {name, length, loop, [offset](Pose pose, const ClipTime& t) { pose[0].move = offset + kUp * t.phase; }}};
}

std::shared_ptr<AnimatorController> MakeController() {
    const auto jumping = [](const AnimatorParameters& p) { return p.Bool("Jumping"); };
    AnimatorLayer base{
        {Rising("Idle", kZero, 2, true), Rising("Jump", {10, 0, 0}, 1, false), Rising("Hit", {20, 0, 0}, 1, false)},
        {{.to = "Hit", .fade = 0, .trigger = "Ouch"},
         {.to = "Jump", .when = jumping, .fade = 0.5f},
         {.from = "Jump", .to = "Idle", .fade = 0},
         {.from = "Hit", .to = "Idle", .fade = 0, .atEnd = true}}};
    AnimatorLayer extra{{{"Rest"}, Rising("Wave", {0, 0, 8}, 1, false)}, {}, 0};
    return std::make_shared<AnimatorController>(1, std::vector{base, extra});
}

struct AnimatorTest : testing::Test {
    Vec3 Offset() { return animator.CurrentPose()[0].move; }

    support::TestApp app;
    Animator& animator = SceneObject::Create("Model").Add<Animator>(MakeController());
};

TEST_F(AnimatorTest, CrossFadesWhileBothClipsRunAndHoldsTheLastPose) {
    animator.SetBool(Animator::StringToHash("Jumping"), true);
    animator.Advance(0.25f);
    // After 0.25 s of a 0.5 s fade, both clips count half: x = (0 + 10) / 2, and the height is the
    // mean of 0.25 / 2 for Idle and 0.25 / 1 for Jump.
    EXPECT_THAT(Offset(), Near({5, (0.125f + 0.25f) / 2, 0}));
    animator.Advance(3);
    EXPECT_THAT(Offset(), Near({10, 1, 0}));
    animator.SetBool("Jumping", false);
    animator.Advance(0);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndItsClipPlaysThrough) {
    animator.SetTrigger("Ouch");
    // The second step passes Hit's end at 1 s, but the way to Idle is taken only on the third. The
    // fourth stays in Idle because the trigger was used up.
    for (const char* expected : {"Hit", "Hit", "Idle", "Idle"}) {
        animator.Advance(0.6f);
        EXPECT_EQ(animator.CurrentState(), expected);
    }
}

TEST_F(AnimatorTest, LoopsAtItsSpeedInEitherDirection) {
    animator.speed = 2;
    animator.Advance(2.25f);
    // 2.25 s at double speed is 4.5 s, which is 0.5 s into the 2 s loop. Going back 3 s gives
    // -2.5, which wraps to 1.5 s, or phase 0.75.
    EXPECT_NEAR(Offset().y, 0.25f, 1e-4f);
    animator.speed = -1;
    animator.Advance(3);
    EXPECT_NEAR(Offset().y, 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, LayersAddByWeightAndPlayRestartsOnlyAFinishedClip) {
    animator.speed = 0.5f;
    animator.Play("Wave", 1);
    EXPECT_THAT(Offset(), Near(kZero));
    animator.SetLayerWeight(1, 0.5f);
    animator.Advance(1);
    animator.Play("Wave");
    // Playing Wave halfway through did not restart it, so it adds 0.5 * 0.5 to Idle's 0.25. Once
    // it has finished, Play sets its phase to 0 and only Idle's 0.5 is left.
    EXPECT_THAT(Offset(), Near({0, 0.25f + 0.5f * 0.5f, 4}));
    animator.Advance(1);
    animator.Play("Wave");
    EXPECT_THAT(Offset(), Near({0, 0.5f, 4}));

    animator.Play("Wave", 0);
    EXPECT_EQ(app.TakeWarnings().size(), 1u);
}

TEST_F(AnimatorTest, DampingDoesNotDependOnTheFrameRate) {
    for (const int steps : {1, 4, 20}) {
        animator.SetFloat("Speed", 0);
        // The steps always add up to one damping time of 0.06 s, so the value covers 1 - 1/e of
        // the way however finely it is divided.
        for (int i = 0; i < steps; ++i) animator.SetFloat("Speed", 1, 0.06f, 0.06f / static_cast<float>(steps));
        EXPECT_NEAR(animator.GetFloat("Speed"), 1 - std::exp(-1.0f), 1e-4f);
    }
}

TEST_F(AnimatorTest, DrivesTransformsHoldsWhileDisabledAndForgetsWhenDeactivated) {
    Transform& part = animator.object.AddChild("Part", {0, 0, 3}).transform;
    animator.Drive(part).SetBool("Jumping", true);
    app.Run(2);
    EXPECT_THAT(part.LocalPosition(), Near({10, 1, 3}));

    animator.SetEnabled(false);
    app.Frames();
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState(), "Jump");

    animator.object.SetActive(false);
    animator.object.SetActive(true);
    app.Frames();
    // Idle is back although nothing here set Jumping to false: deactivation drops the parameters
    // too.
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST(AnimatorController, RejectsATransitionToAnUnknownState) {
    EXPECT_THROW(AnimatorController(1, {{{{"Idle"}}, {{.to = "Run"}}}}), std::invalid_argument);
}

}  // namespace
