/*
 * Plays tweens on one transform and compares where it stands with values worked out by hand. A
 * test starts a tween, lets the app run for some seconds and reads the body. Linear easing keeps
 * the expected positions plain fractions of the way. The manual sequence moves by Advance and not
 * with the running app.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using support::Near;

class TweenTest : public testing::Test {
protected:
    float X() const { return body.Position().x; }
    Tween Slide(float to, float seconds) { return tween::Move(body, {to, 0, 0}, seconds).SetEase(Ease::Linear); }

    support::TestApp app{20};
    Transform& body = SceneObject::Create("Body").transform;
};

TEST(Ease, HasTheWorkedOutValues) {
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25 * 0.25 * 0.25 =
    // 0.0625.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutSine, 1 / 3.0f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 1 / 2.75f, 1},    {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4) << int(ease);
}

TEST_F(TweenTest, LoopsRepeatMirrorOrAddUp) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        body.SetPosition(kZero);
        int completions = 0;
        const Tween slide = Slide(4, 1).SetLoops(2, type).SetDelay(0.5f).OnComplete(body, [&] { ++completions; });
        // Less the delay, 1.25 seconds have played, a quarter of the second loop: Restart is at 1,
        // Yoyo at 4 - 1 = 3 and Incremental at 4 + 1 = 5.
        app.Run(1.75);
        EXPECT_NEAR(X(), inSecondLoop, 1e-4);
        app.Run(2);
        EXPECT_NEAR(X(), atEnd, 1e-4);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(slide.IsActive());
    }
}

TEST_F(TweenTest, ReversesMidwayAndRestarts) {
    // Real time keeps the slide going at a time scale of 0. Without auto kill it is still there to
    // restart after it has finished.
    const Tween slide = Slide(10, 1).SetAutoKill(false).SetRealTime();
    Time::SetScale(0);
    app.Run(0.5);
    slide.PlayBackwards();
    app.Run(0.2);
    EXPECT_NEAR(X(), 3, 1e-4);
    slide.PlayForward();
    app.Run(2);
    EXPECT_EQ(X(), 10);
    slide.Restart();
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndCallsBackOnceInEveryLoop) {
    std::string calls;
    const Sequence sequence(body);
    sequence.AppendCallback([&] { calls += 'a'; }).Append(Slide(2, 1)).Join(tween::Scale(body, Vec3(3), 0.5f));
    sequence.AppendInterval(1).Append(Slide(6, 1)).AppendCallback([&] { calls += 'z'; });
    sequence.InsertCallback(1.5f, [&] { calls += 'm'; }).SetLoops(2).SetUpdate(UpdateType::Manual).Restart();
    app.Run(1);
    EXPECT_EQ(calls, "");

    // The second slide starts from 2, where the first ended, so half of it gives 2 + (6 - 2) / 2 =
    // 4.
    sequence.Advance(2.5f);
    EXPECT_NEAR(X(), 4, 1e-4);
    EXPECT_THAT(body.LocalScale(), Near(Vec3(3)));
    // Now 3.5 seconds in, half a second into the second loop, which slides from 0 again.
    sequence.Advance(1);
    EXPECT_NEAR(X(), 1, 1e-4);
    sequence.Advance(9);
    EXPECT_EQ(calls, "amzamz");
    EXPECT_EQ(X(), 6);
}

TEST_F(TweenTest, APathIsTravelledEvenlyFacingAhead) {
    // From the origin the path is 1 + 9 = 10 long, so half the time covers 5: 1 to the corner and
    // 4 beyond it.
    tween::Path(body, {{0, 0, 1}, {9, 0, 1}}, 1, {.resolution = 1, .lookAhead = 0.01f}).SetEase(Ease::Linear);
    app.Run(0.5);
    EXPECT_THAT(body.Position(), Near({4, 0, 1}));
    app.Run(1);
    EXPECT_THAT(body.Position(), Near({9, 0, 1}));
    EXPECT_THAT(body.Forward(), Near(kRight));
}

TEST_F(TweenTest, AFastRotationGoesTheShortWay) {
    body.SetEulerAngles({0, 350, 0});
    // From 350 through 0 to 30 is 40 degrees, so halfway is 10. The long way round would be at
    // 190.
    tween::Rotate(body, Vec3(0, 30, 0), 1).SetEase(Ease::Linear);
    app.Run(0.5);
    EXPECT_NEAR(body.EulerAngles().y, 10, 1e-3);
}

}  // namespace
}  // namespace engine
