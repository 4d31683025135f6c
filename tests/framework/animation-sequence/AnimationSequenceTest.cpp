/*
 * Builds animations from steps on one object and checks the timeline that comes out of them. Steps
 * follow one another unless joined or inserted, and their targets are relative unless made
 * absolute. Some tests advance the sequence by hand, others let the app run it. The expected
 * values are plain fractions of the way, as the steps run evenly.
 */
#include "framework/animation-sequence/AnimationSequence.h"
#include "framework/animation-sequence/AnimationSequenceStepGraphics.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

using namespace testing;
using support::Near;

struct AnimationSequenceTest : Test, support::TestApp {
    SceneObject& object = SceneObject::Create("platform");
    Transform& transform = object.transform;
    AnimationSequence& animation = object.Add<AnimationSequence>();
};

TEST_F(AnimationSequenceTest, StepsAppendJoinAndInsertAndRelativeMovesAddUp) {
    int calls = 0;
    animation.UpdateType = UpdateType::Manual;
    animation.Move({1, 0, 0}, 1);
    animation.Rotate({0, 360, 0}, 1).Join();
    animation.Interval(1);
    animation.Call(animation, [&] { ++calls; });
    animation.Move({1, 0, 0}, 1);
    // The timeline is now: move and turn from 0 to 1, a pause to 2, the call at 2, the second move
    // from 2 to 3, and the scaling from 1.5 to 2.5.
    animation.Scale({3, 3, 3}, 1).Absolute().InsertAt(1.5f);

    animation.Sequence().Advance(0.25f);
    // Running the app must not move a manual sequence, so the position stays at a quarter.
    TestApp::Run(1);
    EXPECT_THAT(transform.Position(), Near({0.25f, 0, 0}));
    EXPECT_THAT(transform.Forward(), Near(kRight));
    animation.Sequence().Advance(1.5f);
    // At 1.75 the scaling is a quarter done: 1 + (3 - 1) * 0.25 = 1.5.
    EXPECT_THAT(transform.LocalScale(), Near(Vec3(1.5f)));
    EXPECT_EQ(calls, 0);
    animation.Sequence().Advance(0.75f);
    // The second move adds to the first: 1 + 0.5.
    EXPECT_THAT(transform.Position(), Near({1.5f, 0, 0}));
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationSequenceTest, RestartReplaysALiveSequenceAndRebuildsAKilledOne) {
    animation.Move({0, 2, 0}, 1);
    const auto heightAfterRestart = [&](double seconds) {
        animation.Restart();
        TestApp::Run(seconds);
        return transform.Position().y;
    };
    EXPECT_NEAR(heightAfterRestart(0.5), 1, 1e-3);
    // The sequence was still alive, so it went back to 0 and ended at 2. Building it anew from 1
    // would have ended at 3.
    EXPECT_NEAR(heightAfterRestart(1.5), 2, 1e-3);
    animation._isAutoKill = false;
    // The finished sequence was killed, so a new one is built from where the object stands: 2 + 2
    // = 4. This one is kept, and the next restart replays it from 2, reaching 3 at half time.
    EXPECT_NEAR(heightAfterRestart(1.5), 4, 1e-3);
    EXPECT_NEAR(heightAfterRestart(0.5), 3, 1e-3);
}

TEST_F(AnimationSequenceTest, ALoopRestsWhileDisabled) {
    // Switched off while the steps are added, so that playing starts with the first pass of the
    // loop.
    animation.SetEnabled(false);
    animation.Loop(LoopType::Yoyo).Move({4, 0, 0}, 1);
    // Only enabled time counts: 0.75, 1.5 and 2.25 seconds. The way back is at 4 - 2 = 2 after
    // 1.5, and the third loop is at 1 after 2.25.
    for (const float x : {3.0f, 2.0f, 1.0f}) {
        animation.SetEnabled(true);
        TestApp::Run(0.75);
        animation.SetEnabled(false);
        TestApp::Run(0.4);
        EXPECT_THAT(transform.Position(), Near({x, 0, 0}));
    }
}

TEST_F(AnimationSequenceTest, SpeedBasedStepsMeasureEachKindInItsOwnWay) {
    Graphic& graphic = object.Add<Graphic>();
    animation.AddStep<AnimationSequenceStepGraphicColor>(kBlack, 1.5f).Absolute()._isSpeedBased = true;
    animation.AddStep<AnimationSequenceStepRectTransformAnchorPos3D>(Vec3(0, 0, 9), 1.0f)._isSpeedBased = true;
    auto& fade = animation.AddStep<AnimationSequenceStepCanvasGroup>(0.0f, 2.0f, object.Add<CanvasGroup>());
    fade.Absolute().InsertAt(0)._changeStartValue = true;
    fade._alphaStart = 0.5f;
    // White to black counts as 3, one for each colour channel, and takes 2 seconds at 1.5 a
    // second. The anchored move goes only along z, which counts as no distance, so it adds no
    // time.
    EXPECT_FLOAT_EQ(animation.Sequence().Duration(), 2);
    TestApp::Run(1);
    EXPECT_NEAR(graphic.color.r, 0.5f, 1e-3);
    // The fade starts from the given 0.5 and not from the group's own alpha, so it is at 0.25
    // halfway.
    EXPECT_NEAR(object.Get<CanvasGroup>()->alpha, 0.25f, 1e-3);
    TestApp::Run(1.1);
    EXPECT_THAT(transform.Position(), Near({0, 0, 9}));
    EXPECT_EQ(fade.DisplayName(), "platform: Fade");
    fade.ToggleSelf2();
    EXPECT_EQ(fade.DisplayName(), "CanvasGroup(This): Fade");
}

TEST_F(AnimationSequenceTest, ACachedGraphicIsLookedUpAgainOnceItIsGone) {
    EXPECT_FALSE(animation.GraphicCached());
    // The first pass shows that an empty answer is not kept, the second that a destroyed graphic
    // is not.
    for (int i = 0; i < 2; ++i) {
        Graphic& graphic = object.Add<Graphic>();
        EXPECT_EQ(animation.GraphicCached().Get(), &graphic);
        EXPECT_EQ(animation.RectTransformCached().Get(), &graphic.rect);
        graphic.Destroy();
        Frames();
    }
}

}  // namespace
}  // namespace Ostrel
