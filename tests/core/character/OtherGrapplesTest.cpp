/*
 * Tests two grapples, one that throws a body in an arc and one that hangs it from a spring. The
 * tests add the component themselves and fill in the references it works with, such as its line
 * and body, then aim at a point on a wall through screen coordinates. The arc is checked first as
 * plain arithmetic and then in flight.
 */
#include "Scripts/Logic/Player/Grappling.h"
#include "Scripts/Logic/Player/GrapplingHook.h"
#include "engine/input/Input.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Near;
using support::Playground;

constexpr Vec3 kAim{0, 3, 8};

/// A wall at z = 8, which holds `kAim`.
void WallAhead() {
    Playground::Floor();
    Playground::Box({-3, 0, 8}, {3, 5, 9});
}

Vec3 OnScreen(Vec3 point) {
    return Camera::Main()->WorldToScreenPoint(point);
}

TEST(Grappling, ItsThrowPeaksAtTheArcHeightAndComesDownOnTheTarget) {
    const support::TestApp game;
    // A gravity of 10 gives round numbers: rising 5 m takes 1 s, dropping 1.8 m takes 0.6 s, and 8
    // m across in 1.6 s is 5 m/s.
    Physics::SetGravity({0, -10, 0});
    // 1 s up to 5 m, then 0.6 s down to 3.2 m.
    EXPECT_THAT(Grappling::CalculateJumpVelocity(kZero, {8, 3.2f, -16}, 5), Near({5, 10, -10}));
    // The arc of 1 m becomes 5 m, the target's own height, so there is no way down and the 8 m are
    // covered in 1 s.
    EXPECT_THAT(Grappling::CalculateJumpVelocity(kZero, {8, 5, 0}, 1), Near({8, 10, 0})) << "too low an arc is raised";
}

TEST(Grappling, ThrowsTheBodyAfterItsDelayAndThenCoolsDown) {
    Playground game;
    game.Open(Mode::Other, WallAhead);
    Character& hero = game.Hero();
    hero.Body().useGravity = true;
    // Damping would make the flight fall short of the arc, which is worked out from gravity alone.
    hero.Body().linearDamping = 0;
    hero.Body().constraints = Constraints::FreezeRotation;
    auto& grapple = hero.object.Add<Grappling>();
    grapple.cam = Camera::Main()->transform;
    grapple.lr = hero.object.AddChild("Line").Add<LineRenderer>();
    grapple._rigidbody = hero.Body();
    grapple.motor = hero.motor;
    grapple.maxGrappleDistance = 30;
    grapple.grappleDelayTime = 0.3f;
    grapple.grapplingCd = 2;

    grapple.StartGrapple(OnScreen(kAim));
    EXPECT_THAT(grapple.GetGrapplePoint(), Near(kAim, 0.02f));
    game.Run(0.35);
    EXPECT_NEAR(hero.transform.Position().z, 0, 0.01f);
    // The arc is 4 m high, and the 0.9 s until the grapple ends are the way up to its peak.
    ASSERT_TRUE(game.RunUntil([&] { return !grapple.IsGrappling(); }, 1));
    // Up 4 m takes 0.90 s and down 1 m to the target 0.45 s, so two thirds of the 8 m are done at
    // the peak, about 5.3 m.
    const float up = std::sqrt(8 / 9.81f), down = std::sqrt(2 / 9.81f);
    EXPECT_THAT(hero.transform.Position(), Near({0, 4, 8 * up / (up + down)}, 0.3f));
    EXPECT_TRUE(hero.motor->Enabled());
    EXPECT_FALSE(grapple.lr->Enabled());

    // Refused, as the 2 s cooldown is still running.
    grapple.StartGrapple(OnScreen(kAim));
    EXPECT_FALSE(grapple.IsGrappling());
    game.Run(2.1);
    grapple.StartGrapple(OnScreen(hero.transform.Position() + Vec3(0, 60, 60)));
    EXPECT_TRUE(grapple.IsGrappling() && hero.motor->Enabled()) << "a miss only shows the line";
    game.Run(0.35);
    EXPECT_FALSE(grapple.IsGrappling());
}

TEST(GrapplingHook, AClickHangsTheBodyFromOneSpringThatWWindsIn) {
    Playground game;
    game.Open(Mode::Other, WallAhead);
    // Centred on (6, 3, 0), the body is 10 m from kAim: 6 across and 8 ahead. The spring limits
    // expected below are 0.8 and 0.25 of that.
    SceneObject& body = Playground::Box({5.9f, 2.9f, -0.1f}, {6.1f, 3.1f, 0.1f}, Layer::Character);
    body.Add<RigidBody>().useGravity = false;
    auto& hook = body.Add<GrapplingHook>();
    hook.gunTip = body.transform;
    hook.lineRenderer = body.AddChild("Line").Add<LineRenderer>();
    hook.grappleMask = Layer::Default;
    // The second click must not leave a second spring beside the first.
    for (int click = 0; click < 2; ++click) {
        for (const auto kind : {PointerInput::Kind::Down, PointerInput::Kind::Up}) {
            Input::Post(PointerInput{kind, Touch::kMouse, Vec2(OnScreen(kAim))});
            game.Frames();
        }
    }
    ASSERT_EQ(body.GetAllInChildren<SpringJoint>().size(), 1u);
    const Ref<SpringJoint> spring = body.Get<SpringJoint>();
    EXPECT_NEAR(spring->maxDistance, 8, 0.1f) << "of a shot of 10 m";
    EXPECT_NEAR(spring->minDistance, 2.5f, 0.1f);

    // W is not released, so the winding goes on for the whole run.
    Input::Post(KeyInput{Key::W, true});
    game.Run(8);
    EXPECT_EQ(spring->maxDistance, 0.5f);
    EXPECT_LT(Distance(body.transform.Position(), kAim), 1);
    EXPECT_THAT(hook.lineRenderer->points.at(1), Near(kAim, 0.05f));

    hook.StopGrapple();
    game.Frames();
    EXPECT_FALSE(spring);
    EXPECT_TRUE(hook.lineRenderer->points.empty());
}

}  // namespace
