/*
 * Runs walkers, capsules moved by a CharacterMotor, through small scenes and compares their paths
 * with results worked out by hand. The MotorTest cases repeat at three frame rates, while the two
 * Motor tests run at 50 frames a second. A typical case builds its boxes, lets a walker settle,
 * sets its walk or jump and then calls Watch, which runs the game and gathers a Track from the
 * walker's afterStep hook. Loops that need an empty scene call Restart first, which makes
 * references from the pass before unusable.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlatformMover.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/PhysicsScene.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

// The distance the motor keeps between capsule and surface. A walker at rest on a floor at height
// 0 therefore has its feet at 0.01, and one against a wall has its centre at kRadius + kGap from
// it.
constexpr float kGap = 0.01f;
constexpr float kRadius = 0.5f;

/// Moves and turns its object steadily, through a mover or in the frame update as a tween would.
class Drift final : public Component, public IMoverController {
public:
    Drift(Vec3 velocity, float turnRate, bool byMover) : _velocity(velocity), _turnRate(turnRate), _byMover(byMover) {
        if (byMover) object.Add<PlatformMover>().controller = this;
    }
    void UpdateMovement(Vec3& position, Quat& rotation, float deltaTime) override {
        position += _velocity * deltaTime;
        // Multiplying from the left turns the object about the world's up axis, whatever its
        // present rotation.
        rotation = Euler(0, _turnRate * deltaTime, 0) * rotation;
    }

private:
    void OnUpdate() override {
        // With a mover attached, UpdateMovement is called through the controller interface, and
        // moving here as well would double the speed.
        if (_byMover) return;
        RigidPose pose{transform.Position(), transform.Rotation()};
        UpdateMovement(pose.position, pose.rotation, Time::Delta());
        transform.SetPose(pose.position, pose.rotation);
    }

    Vec3 _velocity;
    float _turnRate;
    bool _byMover;
};

class MotorTest : public testing::TestWithParam<int> {
protected:
    /// What a walker did, step by step.
    struct Track {
        int steps = 0;
        int airborneSteps = 0;
        float longestStride = 0;
        Vec3 travel = kZero;
        Bounds visited;

        // The mean velocity over the steps watched, not over frames. It needs at least one step,
        // since zero steps would divide zero by zero.
        [[nodiscard]] Vec3 Velocity() const { return travel / (static_cast<float>(steps) * Time::kFixedStep); }
    };

    // Runs the game for the given time and records each step of this walker; other objects in the
    // scene move along meanwhile.
    Track Watch(Walker& walker, double seconds) {
        Track track{.visited = {walker.Position(), kZero}};
        Vec3 last = walker.Position();
        walker.afterStep = [&] {
            // The exchange yields the old position and stores the new one, so `last` already holds
            // the present position when the bounds grow below.
            const Vec3 stride = walker.Position() - std::exchange(last, walker.Position());
            ++track.steps;
            track.airborneSteps += walker.Grounded() ? 0 : 1;
            // Height is left out here, so that falling or being lifted onto a step does not count
            // as a stride.
            track.longestStride = std::max(track.longestStride, Length(Flat(stride)));
            track.travel += stride;
            track.visited.Enclose({last, kZero});
        };
        game.Run(seconds);
        // The hook refers to locals of this function and must be gone before they are.
        walker.afterStep = nullptr;
        return track;
    }

    // Half a second lets the walker drop the last bit and find its ground, so that a Track taken
    // afterwards holds no airborne steps from the start.
    Walker& Settled(Vec3 position) {
        Walker& walker = Walker::At(position);
        game.Run(0.5);
        return walker;
    }

    TestApp game{GetParam()};
};

// The results must not depend on how frames and fixed steps fall together: a slow frame may hold
// several steps, a fast one none.
INSTANTIATE_TEST_SUITE_P(FrameRates, MotorTest, testing::Values(30, 60, 144));

TEST_P(MotorTest, StaysGroundedAlongWallsAndGainsNoSpeedThere) {
    for (const float angle : {5.0f, 30.0f, 60.0f, 85.0f}) {
        SCOPED_TRACE(angle);
        game.Restart();
        Floor();
        // The wall's face lies at x = 0.51, which is kRadius + kGap, so the walker touches it from
        // the start.
        Box({1.01f, 2, 0}, {1, 4, 200});
        Walker& walker = Settled(kZero);
        walker.walk = Euler(0, angle, 0) * kForward * 5.0f;
        const Track track = Watch(walker, 2);
        EXPECT_EQ(track.airborneSteps, 0);
        // Just the part of the walk along the wall may remain: at 60 degrees, 5 * 0.5 = 2.5.
        EXPECT_THAT(track.Velocity(), Near({0, 0, 5 * std::cos(Radians(angle))}, 0.01f));
    }
}

TEST_P(MotorTest, StaysGroundedOverAnEdgeUntilItWalksOff) {
    Box({-5, -0.5f, 0}, {10, 1, 100});
    for (const float overhang : {0.0f, 0.2f, 0.4f}) {
        SCOPED_TRACE(overhang);
        // The scene is kept between passes. Each walker has dropped off the floor by the time the
        // next one is placed.
        Walker& walker = Settled({overhang, 0.1f, 0});
        walker.walk = {0, 0, 4};
        const Track track = Watch(walker, 1);
        EXPECT_EQ(track.airborneSteps, 0);
        EXPECT_THAT(track.Velocity(), Near(walker.walk, 0.01f));
        // The capsule's round bottom meets the edge at a slant, yet the ground normal has to be
        // that of the flat top.
        EXPECT_THAT(walker.motor.GroundingStatus().groundNormal, Near(kUp));
        walker.walk = {4, 0, 0};
        // At 4 m/s this covers 1.2 m, more than the radius, so even the walker that began at the
        // edge has left it before the fall is watched.
        game.Run(0.3);
        const Track fall = Watch(walker, 0.5);
        EXPECT_EQ(fall.airborneSteps, fall.steps);
    }
}

TEST_P(MotorTest, RestsOnWalkableSlopesAndKeepsToThemBothWays) {
    for (const float slope : {10.0f, 35.0f, 58.0f}) {
        SCOPED_TRACE(slope);
        game.Restart();
        Floor(slope);
        Walker& walker = Settled({0, 1, 0});
        // It landed from a height of 1 and must not have slid down the slope while coming to rest.
        EXPECT_NEAR(walker.Position().z, 0, 1e-3f);
        EXPECT_THAT(Watch(walker, 2).travel, Near(kZero));
        for (const float speed : {-8.0f, 8.0f}) {
            walker.walk = {0, 0, speed};
            const Track track = Watch(walker, 1);
            EXPECT_EQ(track.airborneSteps, 0);
            // The walking speed holds horizontally and the climb comes on top: at 35 degrees and 8
            // m/s the walker rises by about 5.6 m/s.
            EXPECT_THAT(track.Velocity(), Near({0, speed * std::tan(Radians(slope)), speed}, 0.02f));
        }
    }
}

TEST_P(MotorTest, KeepsToTheGroundOverACrest) {
    Box({0, -0.5f, 5}, {10, 1, 10});
    const Quat tilt = Euler(-40, 0, 0);
    // Turning the offset together with the box keeps its top face running through the origin, so
    // it meets the flat floor at z = 0 without a step and falls away from there at 40 degrees.
    Box(tilt * Vec3(0, -0.5f, -15), {10, 1, 30}, tilt);
    Walker& walker = Settled({0, 0, 2});
    walker.walk = {0, 0, -8};
    EXPECT_EQ(Watch(walker, 1.5).airborneSteps, 0);
}

TEST_P(MotorTest, SlidesDownASteepSlopeEvenWhenPushingUpIt) {
    Floor(70);
    // Height above a slope shrinks by the cosine when measured squarely to it, so this puts the
    // lower sphere's centre 0.52 from the surface, just clear of the resting distance of 0.51.
    Walker& loose = Walker::At({0, 0.52f / std::cos(Radians(70)) - kRadius, 0});
    // Both may start in one place because walkers do not push each other.
    Walker& pushing = Walker::At(loose.Position());
    pushing.walk = {0, 0, 5};
    const Track track = Watch(loose, 1);
    EXPECT_EQ(track.airborneSteps, track.steps);
    EXPECT_TRUE(loose.motor.GroundingStatus().foundAnyGround);
    // Free sliding from rest covers half the acceleration along the slope times the time squared,
    // here one second.
    EXPECT_NEAR(Length(track.travel), Walker::kGravity * std::sin(Radians(70)) / 2, 0.6f);
    // Pushing cancels the outward speed in every step, which leaves a steady descent.
    const float descent = Walker::kGravity * Time::kFixedStep * std::pow(std::tan(Radians(70)), 2.0f);
    // The square of tan 70° is about 7.5, so the descent is some 7.5 times what gravity adds in a
    // single step.
    EXPECT_NEAR(pushing.motor.Velocity().y, -descent, 0.05f);
}

TEST_P(MotorTest, ComesToRestWhereverItIsStuck) {
    const auto corner = [](float opening) {
        // The opening is captured by value, since the builder runs long after this call has
        // returned.
        return [opening] {
            Floor();
            for (const float side : {-1.0f, 1.0f}) {
                const Quat turn = Euler(0, -side * opening / 2, 0);
                // Shifting each wall by half its thickness brings its inner face through (0, 3).
                // With each turned by half the opening, the faces enclose exactly that angle
                // towards the walker.
                Box(Vec3(0, 1, 3) + turn * Vec3(side * 0.5f, 0, 0), {1, 4, 30}, turn);
            }
        };
    };
    const struct {
        const char* name;
        std::function<void()> build;
        Vec3 walk;
    } cases[] = {
        {"acute corner", corner(40), {0.5f, 0, 5}},
        {"square corner", corner(90), {1, 0, 5}},
        {"obtuse corner", corner(140), {0.5f, 0, 5}},
        {"foot of a steep slope",
         [] {
             Floor(), Floor(65, {0, 0, 2});
         },
         {0, 0, 5}},
        {"under a sloping roof",
         [] {
             // Turned by 160 degrees the slab faces down and becomes a roof that sinks at 20
             // degrees towards z = 10, where it would meet the floor.
             Floor(), Floor(160, {0, 0, 10});
         },
         {0, 0, 5}},
        {"wedged, idle",
         [] {
             // Neither slope can be stood on alone, but a walker held between the two has to count
             // as grounded. The unequal angles keep the wedge from being symmetrical.
             Floor(70, {0, -3, 0}), Floor(-65, {0, -3, 0});
         },
         kZero},
        {"wedged, pushing",
         [] {
             Floor(70, {0, -3, 0}), Floor(-70, {0, -3, 0});
         },
         {0, 0, 5}},
    };
    for (const auto& [name, build, walk] : cases) {
        SCOPED_TRACE(name);
        game.Restart();
        build();
        Walker& walker = Walker::At(kZero);
        walker.walk = walk;
        game.Run(3);
        const Track track = Watch(walker, 1);
        // Bounds are compared rather than travel, because a walker that trembles and returns would
        // show no travel.
        EXPECT_LT(Length(track.visited.Size()), 1e-3f);
        EXPECT_EQ(track.airborneSteps, 0);
    }
}

TEST_P(MotorTest, DoesNotSnagOnSeams) {
    // The second origin lies far out, where floats are coarser and seams between equal heights are
    // harder to tell from steps.
    for (const Vec3 origin : {kZero, Vec3(300, 80, 500)}) {
        game.Restart();
        const Quat turn = Euler(0, 25, 0);
        for (float z = -2; z < 20; ++z) {
            Box(origin + turn * Vec3(0, -0.5f, z), {3, 1, 1}, turn);
            // Three rows of low bricks put both upright and level joints in the wall, with its
            // face at kRadius + kGap from the path.
            for (const float y : {0.15f, 0.45f, 0.75f}) Box(origin + turn * Vec3(1.01f, y, z), {1, 0.3f, 1}, turn);
        }
        Walker& walker = Settled(origin);
        // The part of 3 presses into the wall throughout and the part of 4 runs along it, so 4 is
        // the speed that must be left.
        walker.walk = turn * Vec3(3, 0, 4);
        const Track track = Watch(walker, 4);
        EXPECT_EQ(track.airborneSteps, 0);
        EXPECT_THAT(track.Velocity(), Near(turn * Vec3(0, 0, 4), 0.02f));
        EXPECT_LT(track.visited.Size().y, 0.005f);
    }
}

TEST_P(MotorTest, ClimbsStepsUpToItsLimit) {
    for (const float radius : {0.3f, 0.5f}) {
        for (const float speed : {0.8f, 6.0f}) {
            for (const float height : {0.1f, 0.25f, 0.39f, 0.45f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << radius << " wide at " << speed << " onto " << height);
                game.Restart();
                Floor();
                // The step's front stands at z = 1. Even at 0.8 m/s the walker covers 2.4 m in the
                // time watched, enough to reach it and get up.
                Box({0, height / 2, 21}, {10, height, 40});
                Walker& walker = Settled(kZero);
                walker.motor.SetCapsuleDimensions(radius, 2, 1);
                walker.walk = {0, 0, speed};
                const Track track = Watch(walker, 3);
                // The limit lies between 0.39 and 0.45: the first ends at a height of 0.40, the
                // second leaves the walker on the floor at 0.01.
                EXPECT_NEAR(walker.Position().y, (height < 0.4f ? height : 0) + kGap, 0.005f);
                EXPECT_EQ(track.airborneSteps, 0);
                // Climbing must not throw the walker forward; beyond its normal stride it may gain
                // no more than the gap.
                EXPECT_LT(track.longestStride, speed * Time::kFixedStep + kGap);
            }
        }
    }
}

TEST_P(MotorTest, RidesPlatformsAndJumpsFromThem) {
    const struct {
        Vec3 velocity;
        float turnRate;
    } cases[] = {{{3, 0, 1}, 0}, {{0, 4, 0}, 0}, {{0, -4, 0}, 0}, {kZero, 45}};
    for (const bool byMover : {true, false}) {
        for (const auto& [velocity, turnRate] : cases) {
            SCOPED_TRACE(testing::Message() << byMover << " " << testing::PrintToString(velocity) << " " << turnRate);
            game.Restart();
            SceneObject& platform = SceneObject::Create("disc");
            platform.Add<CylinderCollider>(5.0f, 1.0f);
            Walker& walker = Settled({2, 0.5f, 0});
            // The platform starts to move after the walker has settled on it, so the walker has to
            // be picked up from rest.
            platform.Add<Drift>(velocity, turnRate, byMover);
            game.Run(0.2);

            // What the player sees: the feet keep their place on the platform in every frame.
            const auto place = [&] { return platform.transform.PointToLocal(walker.transform.Position()); };
            const Vec3 start = place();
            // Moved in the frame update, the platform can get ahead by about one frame before the
            // walker is carried along: 4 m/s at 30 frames a second makes 0.133, which 4.1 covers
            // with a little to spare.
            EXPECT_THAT(start, Near({2, 0.5f + kGap, 0}, byMover ? 0.005f : 4.1f / static_cast<float>(game.fps)));
            for (int frame = 0; frame < 2 * game.fps; ++frame) {
                game.Frames();
                ASSERT_THAT(place(), Near(start, 0.005f));
                ASSERT_TRUE(walker.Grounded());
            }
            EXPECT_LT(Angle(walker.transform.Rotation(), platform.transform.Rotation()), 2);

            walker.jump = true;
            // About half of a free jump's 0.73 s, so the walker is near its apex. Heights are
            // taken relative to the platform, whose own speed the jump has to inherit.
            game.Run(0.37);
            const float apex = Walker::kJumpSpeed * Walker::kJumpSpeed / (2 * Walker::kGravity);
            EXPECT_GT(place().y - start.y, apex - 0.15f);
            ASSERT_TRUE(game.RunUntil([&] { return walker.Grounded(); }, 2));
            EXPECT_EQ(Watch(walker, 0.5).airborneSteps, 0);
            // In the air a walker flies straight while the disc turns on beneath it, so a return
            // to the same place is expected from the other platforms alone.
            if (turnRate == 0) {
                EXPECT_THAT(place(), Near(start, 0.15f));
            }
        }
    }
}

TEST_P(MotorTest, StopsAtACeiling) {
    Floor();
    // The underside is at 3 m and the walker is 2 m tall, which leaves it 1 m to rise.
    Box({0, 3.5f, 0}, {10, 1, 10});
    Walker& walker = Settled(kZero);
    walker.jump = true;
    // Up 1 m takes 0.11 s and down again 0.26 s; a free jump takes 0.73 s.
    EXPECT_NEAR(Watch(walker, 0.5).visited.Max().y, 1 - kGap, 0.005f);
    // Rising and falling back takes 0.37 s, within the 0.5 s watched. A walker that hung at the
    // ceiling or jumped freely would still be in the air.
    EXPECT_TRUE(walker.Grounded());
}

TEST_P(MotorTest, IsPushedAsideByAMovingWallAndSweptByATurningBar) {
    Floor();
    Walker& pushed = Settled(kZero);
    Walker& swept = Settled({50, 0, 3});
    // The log joins after the settling, so the floor's contact has already begun and the one line
    // expected below is the wall's.
    ContactLog& log = pushed.object.Add<ContactLog>();
    BoxCollider& wall = Box({-2, 1.5f, 0}, {0.2f, 3, 10});
    wall.object.Add<Drift>(Vec3(4, 0, 0), 0.0f, true);
    BoxCollider& bar = Box({50, 0.8f, 0}, {12, 0.3f, 0.3f});
    tween::Rotate(bar.transform, Vec3(0, 120, 0), 1).SetEase(Ease::Linear);
    EXPECT_EQ(Watch(pushed, 2).airborneSteps, 0);
    EXPECT_THAT(pushed.transform.Position(),
                Near({wall.transform.Position().x + 0.1f + kRadius + kGap, kGap, 0}, 0.005f));
    EXPECT_THAT(log.lines, ElementsAre("+box"));
    // Measured in the bar's own frame, the distance stays the same however far it has turned: half
    // its thickness, the radius and the gap, 0.66.
    EXPECT_NEAR(bar.transform.PointToLocal(swept.Position()).z, 0.15f + kRadius + kGap, 0.01f);
}

TEST_P(MotorTest, NeverPassesThroughAThinWall) {
    Box({0, 0, 10}, {50, 500, 0.05f});
    SceneObject::Create("sheet").Add<MeshCollider>().SetMesh({{-90, -200, -10}, {90, -200, -10}, {0, 200, -10}},
                                                             {0, 1, 2});
    for (const float side : {1.0f, -1.0f}) {
        // Different starts let the steps end at different distances from the wall, among them some
        // that would end beyond it if just the end position were tested.
        for (const float start : {0.0f, 0.7f, 1.3f, 1.46f}) {
            Walker& walker = Walker::At({0, 0, start});
            walker.walk = {0, 0, 100 * side};
            game.Run(0.4);
            // The box has its near face half a thickness before z = 10, giving 9.465; the triangle
            // has no thickness, giving 9.49.
            EXPECT_NEAR(walker.Position().z * side, 10 - (side > 0 ? 0.025f : 0) - kRadius - kGap, 0.005f);
        }
    }
}

TEST_P(MotorTest, ComesFreeWhenItStartsInsideSomething) {
    const struct {
        Vec3 center;
        Vec3 size;
        Vec3 expected;
    } cases[] = {
        {{0.8f, 1, 0}, {1, 4, 9}, {0.3f - kRadius - kGap, kGap, 0}},   // a shoulder in a wall
        {{0.3f, 2, 0}, {2, 9, 9}, {-0.7f - kRadius - kGap, kGap, 0}},  // wholly inside it
        {{0, 0.7f, 0}, {9, 0.1f, 9}, {0, 0.75f + kGap, 0}},            // cut by a sheet
        {{0, 2, 0}, {20, 4, 20}, {0, 4 + kGap, 0}},                    // the nearest way out is barred by the floor
    };
    for (const auto& [center, size, expected] : cases) {
        game.Restart();
        Floor();
        Box(center, size);
        // In the first case the wall's face is at x = 0.3, so the walker has to end at 0.3 - 0.5 -
        // 0.01 = -0.21.
        EXPECT_THAT(Settled(kZero).Position(), Near(expected, 0.005f));
    }
}

TEST_P(MotorTest, ReportsOneBeginAndOneEndForEachContact) {
    // Ways in which a contact can end, on the pad's side and on the walker's. None of them
    // destroys the walker, because its log is read afterwards.
    const std::function<void(Walker&, Collider&)> endings[] = {
        [](Walker& walker, Collider&) {
            walker.walk = {9, 0, 0};
        },
        [](Walker&, Collider& pad) { pad.object.SetActive(false); },
        [](Walker&, Collider& pad) { pad.SetEnabled(false); },
        [](Walker&, Collider& pad) { pad.object.Destroy(); },
        [](Walker&, Collider& pad) { pad.Destroy(); },
        [](Walker& walker, Collider&) { walker.motor.SetEnabled(false); },
        [](Walker& walker, Collider&) { walker.object.SetActive(false), Box(kZero, kOne).object.DestroyImmediate(); },
        [](Walker& walker, Collider&) {
            walker.motor.SetPosition({50, 0, 0});
        },
    };
    for (const auto& end : endings) {
        game.Restart();
        BoxCollider& pad = Box({0, -0.5f, 0}, {4, 1, 20});
        Walker& walker = Walker::At({0, 1, 0});
        ContactLog& log = walker.object.Add<ContactLog>();
        walker.walk = {0, 0, 2};
        game.Run(1);
        // A second of walking on the pad has to give a single line: a contact that lasts from step
        // to step is not reported again.
        EXPECT_THAT(log.lines, ElementsAre("+box"));
        end(walker, pad);
        game.Run(1);
        EXPECT_THAT(log.lines, ElementsAre("+box", "-box"));
    }
}

TEST_P(MotorTest, EntersTriggersThatItIsPlacedInOrThatSweepOverIt) {
    Floor().object.name = "floor";
    BoxCollider& zone = Box({0, 1, 0}, kOne);
    zone.isTrigger = true;
    ContactLog& zoneLog = zone.object.Add<ContactLog>();
    Walker& walker = Walker::At(kZero);
    ContactLog& log = walker.object.Add<ContactLog>();
    Walker::At({0.1f, 0, 20});
    Walker::At({0, 0, 20});
    game.Run(0.2);
    // Out and back take 0.5 s each, so the zone is home again within the 1.2 s run. The walker
    // stands still, and its leaving and entering come from the zone's movement.
    tween::Move(zone.transform, {5, 1, 0}, 0.5f).SetLoops(2, LoopType::Yoyo);
    game.Run(1.2);
    EXPECT_THAT(log.lines, ElementsAre("+floor", "(box", ")box", "(box"));
    EXPECT_THAT(zoneLog.lines, ElementsAre("(walker", ")walker", "(walker"));
    // The largest x at the start was 0.1, so neither the trigger nor the two overlapping walkers
    // have pushed anyone aside.
    for (const Ref<Walker>& each : Scenes::FindAll<Walker>()) EXPECT_LT(std::abs(each->Position().x), 0.11f);
}

TEST_P(MotorTest, IsShownMovingEvenlyBetweenSteps) {
    Floor();
    Walker& walker = Settled(kZero);
    walker.walk = {0, 0, 6};
    game.Run(0.2);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = walker.transform.Position().z;
        game.Frames();
        // At 30 frames a second each frame has to show 0.2 m, at 144 about 0.042 m. Showing the
        // bare step positions would give uneven jumps instead.
        EXPECT_NEAR(walker.transform.Position().z - before, 6.0f / static_cast<float>(game.fps), 1e-3f);
    }
}

TEST_P(MotorTest, HandsTheBodyOverAndTakesItBack) {
    Floor();
    Walker& walker = Settled(kZero);
    RigidBody& body = walker.object.Add<RigidBody>();
    body.constraints = Constraints::FreezeRotation;
    body.AddForce({50, 0, 0}, ForceMode::Impulse);
    game.Run(0.2);
    // While the motor is enabled it holds the body, and the impulse must have no effect, neither
    // now nor stored up for the release below.
    EXPECT_THAT(walker.Position(), Near({0, kGap, 0}));

    walker.motor.SetEnabled(false);
    body.AddForce({0, 7, 3}, ForceMode::Impulse);
    game.Run(0.72);
    // An upward speed of 7 reaches its apex after 7 / 9.81 = 0.71 s, so the body is seen near its
    // full height of 2.5 m.
    EXPECT_THAT(body.Position(), Near({0, 7 * 7 / (2 * 9.81f), 3 * 0.72f}, 0.1f));
    game.Run(3);
    const Vec3 landed = walker.transform.Position();
    EXPECT_NEAR(landed.y, 0, 0.02f);

    walker.motor.SetEnabled(true);
    game.Run(0.2);
    EXPECT_TRUE(walker.Grounded());
    EXPECT_THAT(walker.Position(), Near(landed, 0.03f));
}

TEST(Motor, CallsItsControllerInOrderAndObeysItsSwitches) {
    struct Recorder final : Component, ICharacterController {
        void BeforeCharacterUpdate(float) override { calls += "before "; }
        void PostGroundingUpdate(float) override { calls += "grounded "; }
        void UpdateRotation(Quat&, float) override { calls += "rotation "; }
        void UpdateVelocity(Vec3&, float) override { calls += "velocity "; }
        void AfterCharacterUpdate(float) override { calls += "after"; }
        bool IsColliderValidForCollisions(Collider& collider) override { return ignored != &collider; }
        std::string calls;
        Ref<Collider> ignored;
    };
    TestApp game(50);
    Floor();
    BoxCollider& wall = Box({0, 1, 2.5f}, {9, 4, 1});
    CharacterMotor& motor = Walker::At(kZero).motor;
    Recorder& recorder = motor.object.Add<Recorder>();
    motor.controller = &recorder;
    // At this rate one frame runs one step, so each call appears exactly once.
    game.Frames();
    EXPECT_EQ(recorder.calls, "before grounded rotation velocity after");
    EXPECT_TRUE(motor.GroundingStatus().isStableOnGround && !motor.LastGroundingStatus().isStableOnGround);

    const auto reach = [&] {
        // Each run starts from the same place, and the recorder leaves the velocity alone, so the
        // distance reached comes from MoveCharacter.
        motor.SetPosition({0, kGap, 0});
        motor.MoveCharacter({0, kGap, 5});
        game.Frames();
        return motor.TransientPosition().z;
    };
    // The wall's front is at z = 2, which stops the capsule's centre at 1.49.
    EXPECT_NEAR(reach(), 2 - kRadius - kGap, 1e-3f);
    recorder.ignored = wall;
    EXPECT_NEAR(reach(), 5, 1e-3f);
    recorder.ignored = nullptr;
    motor.solveMovementCollisions = motor.solveGrounding = false;
    EXPECT_NEAR(reach(), 5, 1e-3f);
    EXPECT_FALSE(motor.GroundingStatus().foundAnyGround);
}

TEST(Motor, NeverSinksInOrJumpsAheadWhileScramblingOverRubble) {
    TestApp game(50);
    // A fixed seed makes the rubble and the walks the same in each run, so a failure can be
    // repeated by its step number.
    RandomGenerator random(7);
    Floor();
    for (int i = 0; i < 200; ++i) {
        SceneObject& rock = SceneObject::Create("rock");
        rock.transform.SetPose(random.InsideUnitSphere() * Vec3(18, 2, 18), Euler(random.InsideUnitSphere() * 180.0f));
        // The added 0.1 keeps the scale above zero on each axis.
        rock.transform.SetLocalScale(glm::abs(random.InsideUnitSphere()) * 4.0f + 0.1f);
        if (i % 4 == 0) rock.Add<BoxCollider>();
        if (i % 4 == 1) rock.Add<CylinderCollider>();
        if (i % 4 == 2) rock.Add<CapsuleCollider>(0.2f, 1.0f);
        if (i % 4 == 3) rock.Add<MeshCollider>().SetMesh({kZero, kRight, kUp, kForward}, {0, 1, 2, 0, 2, 3});
    }
    std::vector<Ref<Walker>> walkers;
    for (int i = 0; i < 20; ++i) walkers.emplace_back(Walker::At(Flat(random.InsideUnitSphere()) * 10.0f + kUp * 6.0f));
    for (int step = 0; step < 2000; ++step) {
        std::vector<Vec3> before;
        for (const Ref<Walker>& walker : walkers) {
            before.push_back(walker->Position());
            const Vec3 goal = Flat(random.InsideUnitSphere()) * 15.0f;
            if (step % 40 == 0) walker->walk = Normalized(Flat(goal - walker->Position())) * 6.0f;
            walker->jump = walker->Grounded() && random.Value() < 0.02f;
        }
        game.Frames();
        for (size_t i = 0; i < walkers.size(); ++i) {
            const Vec3 feet = walkers[i]->Position();
            // At 6 m/s a frame covers 0.12 m, so the limit allows for about twice that before it
            // counts as a jump ahead.
            ASSERT_LT(Length(Flat(feet - before[i])), 0.25f) << step;
            for (const float height : {0.5f, 1.0f, 1.5f}) {
                // The three spheres follow the 2 m capsule from bottom to top. They are smaller by
                // the gap, so touching a rock is no overlap, and the layer filter leaves out the
                // walkers' own capsules.
                ASSERT_TRUE(Physics::OverlapSphere(feet + kUp * height, kRadius - kGap, Layer::Default).empty())
                    << step;
            }
        }
    }
}

}  // namespace
