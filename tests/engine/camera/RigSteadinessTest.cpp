// The rig in small scenes built of boxes, each with a body on a floor and one thing in the way, watched frame by frame
// as a player would: how far the view turns in a frame, whether the distance to the body swings, and whether the eye
// comes to rest once the body stands.
#include <fmt/format.h>

#include "engine/camera/OrbitRig.h"
#include "engine/modelling/Surfaces.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SightLine.h"
#include "support/PhysicsScene.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;

/// How the camera moved over a run of frames.
struct Motion {
    /// Frames in which the view turned more than 10° beyond the turn asked for, as it may once where a way is suddenly
    /// shut, and the most that it turned in one.
    int cuts = 0;
    float mostTurn = 0;
    /// Swings of the distance from the eye to the middle of the body, back and forth, of more than 15% each.
    int swings = 0;
    /// Metres that the eye moved in one frame, at most, over the last second.
    float restless = 0;
    /// The body's middle was hidden from the eye, in any frame of the last second.
    bool hidden = false;
};

std::ostream& operator<<(std::ostream& out, const Motion& motion) {
    return out << fmt::format("{{cuts {} of up to {:.1f}°, swings {}, restless {:.3f} m, hidden {}}}", motion.cuts,
                              motion.mostTurn, motion.swings, motion.restless, motion.hidden);
}

class RigSteadiness : public testing::Test {
protected:
    static constexpr Vec3 kBodySize{0.6f, 1.2f, 0.6f};

    explicit RigSteadiness(int framesPerSecond = 60) : game(framesPerSecond) {
        rig.object.Add<Camera>();
        rig.target = target;
        rig.orbits = {{{8, 2}, {3, 4}, {-1, 3}}};
        rig.framed = body.transform;
        body.layer = Layer::Character;
        body.Add<MeshRenderer>(std::make_shared<Mesh>(surfaces::SharpBox(kBodySize)));
        Solid({0, -0.5f, 0}, {200, 1, 200});
        Stand({0, 0, 0});
    }

    /// Something that the camera may neither pass nor see through.
    static SceneObject& Solid(Vec3 center, Vec3 size) {
        BoxCollider& box = Box(center, size);
        box.object.Add<MeshRenderer>(std::make_shared<Mesh>(surfaces::SharpBox(size))).still = true;
        return box.object;
    }

    /// The body with its feet there, and the target at its middle.
    void Stand(Vec3 feet) {
        body.transform.SetPosition(feet + kUp * (kBodySize.y / 2));
        target.SetPosition(body.transform.Position());
    }
    [[nodiscard]] Vec3 Middle() const { return body.transform.Position(); }
    [[nodiscard]] Vec3 Eye() const { return rig.transform.Position(); }

    /// Runs for `seconds`, moving the body by `velocity` a second and turning the view by `turn` degrees a frame,
    /// and watches the camera.
    Motion Watch(double seconds, Vec3 velocity = kZero, const std::function<float(int)>& turn = {}) {
        Motion motion;
        const int frames = static_cast<int>(seconds * game.fps);
        std::vector<float> distances;
        Vec3 eye = Eye(), forward = rig.transform.Forward();
        for (int frame = 0; frame < frames; ++frame) {
            Stand(Middle() - kUp * (kBodySize.y / 2) + velocity / static_cast<float>(game.fps));
            if (turn) rig.horizontalInput = turn(frame);
            game.Frames();
            const float turned = Angle(forward, rig.transform.Forward());
            const float beyond = turned - (turn ? std::abs(turn(frame)) : 0);
            motion.cuts += beyond > 10;
            motion.mostTurn = std::max(motion.mostTurn, beyond);
            if (frame >= frames - game.fps) {
                motion.restless = std::max(motion.restless, Distance(eye, Eye()));
                const auto hit = SightLines(OrbitRig::kScenery).First(Middle(), Eye());
                motion.hidden = motion.hidden || (hit && hit->renderer->object.layer != Layer::Character);
            }
            eye = Eye();
            forward = rig.transform.Forward();
            distances.push_back(Distance(eye, Middle()));
        }
        // Turning points of the distance, each more than 15% from the last.
        int way = 0;
        float extreme = distances.empty() ? 0 : distances.front();
        for (const float distance : distances) {
            const bool far = std::abs(distance - extreme) > 0.15f * extreme;
            if (way == 0) {
                if (far) way = distance > extreme ? 1 : -1;
                if (far) extreme = distance;
            } else if ((distance - extreme) * static_cast<float>(way) > 0) {
                extreme = distance;
            } else if (far) {
                ++motion.swings;
                way = -way;
                extreme = distance;
            }
        }
        return motion;
    }

    /// Within a second of the body standing still the eye is at rest, and it sees the body.
    void ExpectAtRestInSight() {
        const Motion standing = Watch(2);
        EXPECT_LT(standing.restless, 0.02f) << standing;
        EXPECT_FALSE(standing.hidden) << standing;
    }

    TestApp game;
    Transform& target = SceneObject::Create("target").transform;
    SceneObject& body = SceneObject::Create("body");
    OrbitRig& rig = SceneObject::Create("camera").Add<OrbitRig>();
};

// From the bottom ring, close over the floor, as for a body that steers by the view and may be come near: the body
// backs towards a mound of the floor behind it, which shuts the way out bit by bit. The camera comes in over the mound
// or rises, without cutting, and holds that view over the floor once the body stands.
TEST_F(RigSteadiness, ALowCameraOverTheFloorHoldsItsViewAsTheBodyBacksAndStands) {
    rig.boom = Boom::Steers;
    Solid({0, -0.2f, -4}, {6, 0.8f, 3});
    rig.elevation = 0;
    Watch(1);
    const Motion backing = Watch(2, {0, 0, -1.5f});
    EXPECT_EQ(backing.cuts, 0) << backing;
    EXPECT_LE(backing.swings, 1) << backing;
    ExpectAtRestInSight();
    EXPECT_GT(Eye().y, rig.nearClip);
}

// From a bottom ring nearer than the body is kept at, over an open floor with nothing in the way: the camera holds the
// low view asked for rather than rise over the body to keep further off.
TEST_F(RigSteadiness, ALowRingNearerThanTheBodyIsKeptAtIsTheViewHeld) {
    rig.orbits[2] = {-0.3f, 2};
    rig.elevation = 0;
    const Motion standing = Watch(2);
    EXPECT_EQ(standing.swings, 0) << standing;
    EXPECT_LT(Eye().y, Middle().y);
    EXPECT_NEAR(Distance(Eye(), Middle()), Length(Vec2(0.3f, 2)), 0.05f);
}

// A post behind the body, in the way out: backing into it, the camera goes over or round without cutting, and is at
// rest within a second of the body stopping against it.
TEST_F(RigSteadiness, ABodyBackingIntoAPostIsFollowedWithoutCuts) {
    Solid({0, 2, -3}, {0.8f, 4, 0.8f});
    Watch(1);
    const Motion backing = Watch(1.4, {0, 0, -1.5f});
    EXPECT_EQ(backing.cuts, 0) << backing;
    EXPECT_LE(backing.swings, 1) << backing;
    ExpectAtRestInSight();
}

// A thin beam across the way, over the camera and behind it, as the edge of a cap or a deck: running backwards at the
// camera, the body brings the way of one view after another across the beam, each a moment after the last, the views
// higher up later. Once its own way is about to be crossed, the camera does not climb one step to a view that the beam
// crosses a moment later, and on and on, and then drop: it rises over the beam or comes lower under it at most once.
TEST_F(RigSteadiness, RunningBackUnderABeamTheCameraDoesNotClimbStepByStep) {
    for (const float height : {1.4f, 1.6f}) {
        SCOPED_TRACE(fmt::format("the beam {} m up", height));
        SceneObject& beam = Solid({0, height, -6}, {30, 0.2f, 0.2f});
        Stand({0, 0, 0});
        rig.SnapBehindTarget();
        Watch(1);
        const Motion backing = Watch(3, {0, 0, -4.5f});
        EXPECT_EQ(backing.cuts, 0) << backing;
        EXPECT_LE(backing.swings, 2) << backing;
        beam.SetActive(false);
    }
}

// A ledge low over the body and far behind it, which the top ring is above: the camera comes lower, beneath it, and
// glides up again as the body walks out from under it into the open.
TEST_F(RigSteadiness, UnderALedgeTheCameraComesLowerAndRisesAgainOutsideIt) {
    constexpr float kUnderside = 2.6f;
    Solid({0, kUnderside + 0.2f, -5}, {30, 0.4f, 12});
    rig.elevation = 1;
    Watch(1);
    EXPECT_LT(Eye().y, kUnderside);
    const Motion walking = Watch(2, {0.5f, 0, 1.5f});
    EXPECT_EQ(walking.cuts, 0) << walking;
    EXPECT_LE(walking.swings, 1) << walking;
    ExpectAtRestInSight();
    EXPECT_GT(Eye().y, kUnderside);
}

// A high wall close beside the body, with the view turned from it and on round towards it a degree a frame as the body
// backs along it: the camera comes in along the wall or swings away from it, with the distance swinging at most once,
// and without cutting beyond the turn asked for.
TEST_F(RigSteadiness, TurnedTowardsAWallBesideTheViewMovesSmoothly) {
    Solid({1.2f, 5, 0}, {0.6f, 10, 30});
    rig.heading = -120;
    Watch(1);
    const Motion turning = Watch(2, {0, 0, -1.5f}, [](int) { return -1.0f; });
    EXPECT_EQ(turning.cuts, 0) << turning;
    EXPECT_LE(turning.swings, 1) << turning;
    ExpectAtRestInSight();
}

// A post right behind the body, under a low roof that leaves no rising over it: to its left and to its right are two
// ways that keep the same distance while the body stands straight before it. The body steps across from one side to
// the other; the camera holds the way that it took until that is shut, and then changes once, without cutting.
TEST_F(RigSteadiness, OfTwoWaysThatKeepTheSameDistanceItHoldsOne) {
    Solid({0, 10, -1.5f}, {0.6f, 20, 0.6f});
    Solid({0, 2.9f, 0}, {30, 0.4f, 30});
    Stand({-0.5f, 0, 0});
    Watch(1);
    const auto side = [&] { return Eye().x > Middle().x; };
    bool was = side();
    int changes = 0;
    int cuts = 0;
    for (int i = 0; i < 2 * game.fps; ++i) {
        cuts += Watch(1.0 / game.fps, {0.5f, 0, 0}).cuts;
        changes += side() != std::exchange(was, side());
    }
    EXPECT_LE(changes, 1);
    EXPECT_EQ(cuts, 0);
    ExpectAtRestInSight();
}

// Shut in a room round the body so small that no way out is clear, the camera is at the body itself, which is not
// drawn then. Once the room is gone, the camera is out of there in the next frame rather than spring out over several,
// in which the player would see nothing of the body.
TEST_F(RigSteadiness, HemmedInAtTheBodyItLeavesAtOnceWhenTheWayOpens) {
    rig.boom = Boom::Steers;
    const std::vector<std::pair<Vec3, Vec3>> room = {{{0.5f, 1, 0}, {0.4f, 2, 1.4f}},
                                                     {{-0.5f, 1, 0}, {0.4f, 2, 1.4f}},
                                                     {{0, 1, 0.5f}, {1.4f, 2, 0.4f}},
                                                     {{0, 1, -0.5f}, {1.4f, 2, 0.4f}},
                                                     {{0, 1.4f, 0}, {1.4f, 0.4f, 1.4f}}};
    std::vector<SceneObject*> walls;
    for (const auto& [center, size] : room) walls.push_back(&Solid(center, size));
    Watch(1);
    const Camera& camera = *rig.object.Get<Camera>();
    // A body whose box covers more than half the picture washes over it.
    const auto share = [&] { return camera.ShareOfScreen(*Framing::BodyBox(body)); };
    ASSERT_GT(share(), 0.5f) << "the eye " << Distance(Eye(), Middle()) << " m from the body";
    for (SceneObject* wall : walls) wall->SetActive(false);
    Watch(1.0 / game.fps);
    EXPECT_LE(share(), 0.5f) << "the eye " << Distance(Eye(), Middle()) << " m from the body";
}

// A body that steers by the view swims into a plant, drawn but for nothing to collide with, whose foot lies within the
// stone that it grows from, a shell within a shell: from the body inside, every way out meets the plant, which is left
// undrawn while it holds the body. The camera keeps its view and its distance, rather than cut round the body or come
// up to it.
TEST_F(RigSteadiness, ASteeringBodyInsideAPlantKeepsItsView) {
    constexpr Vec3 kPlant{0, 1, 4};
    rig.boom = Boom::Steers;
    Mesh plant = surfaces::SharpBox({3, 3, 3});
    plant.Append(surfaces::SharpBox({2, 2, 2}));
    SceneObject& held = SceneObject::Create("plant");
    held.transform.SetPosition(kPlant);
    held.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(plant))).still = true;
    Watch(1);
    const float kept = Distance(Eye(), Middle());
    const Motion swimming = Watch(2.5, {0, 0, 1.6f});
    ASSERT_TRUE(held.Get<MeshRenderer>()->WorldBounds().Contains(Middle()));
    EXPECT_EQ(swimming.cuts, 0) << swimming;
    EXPECT_LE(swimming.swings, 1) << swimming;
    EXPECT_GT(Distance(Eye(), Middle()), 0.8f * kept) << "kept " << kept << " m before";
}

/// At the frame rate of a busy phone, where the springs take more frames to get round.
class SlowRigSteadiness : public RigSteadiness {
protected:
    SlowRigSteadiness() : RigSteadiness(30) {}
};

// A nook closes round the body and its way behind, open only ahead of it: the camera hurries round through views that
// the nook's sides bring so near that the body washes over the picture, and backs out of there as soon as the way opens
// ahead, rather than show nothing of the body until the springs are round, and then cut.
TEST_F(SlowRigSteadiness, HurriedRoundANookItBacksOutAsSoonAsTheWayOpens) {
    Watch(1);
    const std::vector<std::pair<Vec3, Vec3>> nook = {{{0, 1.5f, -1.3f}, {3, 3, 0.4f}},
                                                     {{1.3f, 1.5f, 1}, {0.4f, 3, 5}},
                                                     {{-1.3f, 1.5f, 1}, {0.4f, 3, 5}},
                                                     {{0, 2.2f, -0.2f}, {3, 0.4f, 2.6f}}};
    for (const auto& [center, size] : nook) Solid(center, size);
    const Motion round = Watch(2);
    EXPECT_EQ(round.cuts, 0) << round;
}

// A long wall close behind the body, as a fence that it stands by, under a low roof: the camera has gone round to one
// side along the wall, and a post comes in that shuts that side. The view on the other side is as far round one way as
// the other, and the camera hurries round through the open views ahead of the body rather than those that the wall
// shuts behind it, in which the body would wash over the picture until it cut.
TEST_F(SlowRigSteadiness, BesideAWallItGoesRoundTheOpenWay) {
    Watch(1);
    // The wall, and a low roof over the body that leaves no rising over it.
    Solid({0, 2, -1}, {20, 4, 0.4f});
    Solid({0, 2.8f, -0.3f}, {2, 0.4f, 1.8f});
    Watch(2);
    const Vec3 side = Eye() - Middle();
    ASSERT_GT(std::abs(side.x), 2 * std::abs(side.z)) << fmt::format("the eye ({}, {}) from the body", side.x, side.z);
    Solid({side.x > 0 ? 1.2f : -1.2f, 2, side.z}, {0.2f, 4, 0.2f});
    const Camera& camera = *rig.object.Get<Camera>();
    int cuts = 0, washedOver = 0;
    for (int frame = 0; frame < 2 * game.fps; ++frame) {
        cuts += Watch(1.0 / game.fps).cuts;
        washedOver += camera.ShareOfScreen(*Framing::BodyBox(body)) > 0.5f;
    }
    EXPECT_EQ(cuts, 0);
    // A frame or two as the camera sets off, before it is clear of the post.
    EXPECT_LE(washedOver, 2);
}

// The camera has come in for a wall behind it. The wall goes, and in the same frame a slat, drawn but for nothing to
// collide with, stands across the near plane where the camera is, though not on the way out: while the camera waits to
// back out, it does not stay with its near plane in the slat.
TEST_F(RigSteadiness, WaitingToBackOutItKeepsItsNearPlaneOutOfWhatComesInto) {
    SceneObject& wall = Solid({0, 3, -3.5f}, {10, 6, 0.4f});
    Watch(1);
    const Camera& camera = *rig.object.Get<Camera>();
    const Vec3 across = rig.transform.Right() * 0.6f * camera.Aspect();
    SceneObject& slat = SceneObject::Create("slat");
    slat.Add<MeshRenderer>(std::make_shared<Mesh>(surfaces::SharpBox({0.04f, 0.6f, 0.04f}))).still = true;
    slat.transform.SetPosition(Eye() + rig.transform.Forward() * (camera.nearClip * 1.05f) + across * camera.nearClip);
    wall.SetActive(false);
    for (int frame = 0; frame < game.fps / 4; ++frame) {
        game.Frames();
        EXPECT_FALSE(CutAcross(SightLines(OrbitRig::kScenery, Faded::Stops), camera.NearCorners()).has_value())
            << "frame " << frame;
    }
}

// The body has stood for a while when a bar comes in far from it that hides its feet, though not its middle, from the
// camera: the camera's own place is still sound, and it stays just where it is rather than come in for the bar.
TEST_F(RigSteadiness, StandingStillTheCameraStaysWhereItsOwnPlaceIsSound) {
    Watch(2);
    const Vec3 eye = Eye(), middle = Middle();
    // Across the way two fifths out, its top between the lines to the feet and to the middle.
    const Vec3 out = Lerp(middle, eye, 0.4f);
    const float feet = Lerp(middle.y - kBodySize.y / 2, eye.y, 0.4f);
    SceneObject& bar = SceneObject::Create("bar");
    bar.Add<MeshRenderer>(std::make_shared<Mesh>(surfaces::SharpBox({4, feet + 0.1f, 0.1f}))).still = true;
    bar.transform.SetPosition({out.x, (feet + 0.1f) / 2, out.z});
    ASSERT_LT(feet + 0.1f, out.y - 0.1f);
    const Motion standing = Watch(1);
    EXPECT_LT(standing.restless, 0.02f) << standing;
    EXPECT_LT(Distance(Eye(), eye), 0.02f);
}

// A bar that swings across the way out, as a hammer does, and back out of it, again and again: it comes into the way
// as the body walks up to it, and the body stops there and waits for it to pass. The camera comes in before the bar
// once and stays there while the body waits, rather than back out into its sweep as soon as it has gone, settle there,
// and be pushed in again when it comes back.
TEST_F(RigSteadiness, ABarSwingingThroughTheWayPushesTheCameraInOnce) {
    constexpr Vec3 kWalk{0, 0, 1.5f};
    constexpr Vec3 kBar{2, 1, 1};
    Watch(1, kWalk);
    const Vec3 across = Lerp(Middle(), Eye(), 0.7f), aside = across + kUp * 4.0f;
    SceneObject& bar = Box(across, kBar).object;
    bar.Add<MeshRenderer>(std::make_shared<Mesh>(surfaces::SharpBox(kBar)));
    Watch(0.2, kWalk);
    float restless = 0;
    bool hidden = false;
    // Gone for a second and a half, back for half a second.
    const int period = 2 * game.fps;
    for (int frame = 0; frame < 2 * period; ++frame) {
        bar.transform.SetPosition(frame % period >= period * 3 / 4 ? across : aside);
        const Motion motion = Watch(1.0 / game.fps);
        // Judged once the body has stood for a second.
        if (frame < game.fps) continue;
        restless = std::max(restless, motion.restless);
        hidden = hidden || motion.hidden;
    }
    EXPECT_LT(restless, 0.02f);
    EXPECT_FALSE(hidden);
}

}  // namespace
