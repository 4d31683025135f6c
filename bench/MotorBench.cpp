// One physics step of characters walking in circles over 1,000 uneven boxes: with the capsule motor, and with the
// physics library's own character controller for comparison.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/BulletMath.h"
#include "support/PhysicsScene.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using physics::ToBullet;

constexpr int kColumns = 40;
constexpr int kBoxes = 1000;
constexpr Vec3 kBoxSize{2, 1, 2};
constexpr int kStepsPerSecond = 50;
constexpr int kMeasuredSteps = 1000;

// Lays the boxes edge to edge in rows of 40. They are 1 high, so their tops lie at 0, 0.1 or 0.2.
// Box 41 is in column 1 of row 1, and 41 * 7 % 3 = 2 puts its centre at {2, -0.3, 2} and its top
// at 0.2.
Vec3 BoxCenter(int i) {
    return {i % kColumns * 2, static_cast<float>(i * 7 % 3) * 0.1f - 0.5f, i / kColumns * 2};
}

// Rows of 21, 3 apart. The 210th character starts at x = 70 and z = 37, inside the floor of 1,000
// boxes, which ends at 79 and 49.
Vec3 Start(int i) {
    return {10 + i % 21 * 3, 0.5f, 10 + i / 21 * 3};
}

// The heading turns by 2 degrees a step, so a circle closes after 180 steps. At 4.5 m/s and 50
// steps a second that is 16.2 m around, or about 5.2 m across, which keeps the outermost walkers
// over the boxes. The 37 degrees between neighbours send them in different directions.
Vec3 Walk(int character, int step) {
    return Euler(0, static_cast<float>(character * 37 + step * 2), 0) * kForward * 4.5f;
}

/// The whole frame is timed, with interpolation and contact reports.
void Motor(benchmark::State& state) {
    support::TestApp game(kStepsPerSecond);
    for (int i = 0; i < kBoxes; ++i) support::Box(BoxCenter(i), kBoxSize);
    std::vector<Ref<support::Walker>> walkers;
    for (int i = 0; i < state.range(0); ++i) walkers.emplace_back(support::Walker::At(Start(i)));
    game.Run(1);
    int step = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) walkers[i]->walk = Walk(i, step);
        game.Frames();
        ++step;
    }
}

/// Only the controllers are timed, and not the world's own step.
void StockController(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    // Bullet fills a ghost's list of overlaps through this callback. Without it the lists stay
    // empty, and the controllers' sweeps find no boxes.
    btGhostPairCallback ghostPairs;
    btDbvtBroadphase broadphase;
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    btBoxShape box(ToBullet(kBoxSize / 2.0f));
    btCapsuleShape capsule(0.5f, 1);
    // Both vectors get their full size here, because the world keeps pointers to their elements
    // and a later growth would move them.
    std::vector<btCollisionObject> boxes(kBoxes);
    std::vector<btPairCachingGhostObject> ghosts(state.range(0));
    std::vector<std::unique_ptr<btKinematicCharacterController>> controllers;
    // Declared after all that it points to: its destructor still uses the broadphase and the
    // dispatcher.
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);

    for (int i = 0; i < kBoxes; ++i) {
        boxes[i].setCollisionShape(&box);
        boxes[i].setWorldTransform(ToBullet(RigidPose{BoxCenter(i)}));
        // The filters of boxes and ghosts name each other, so a character meets the boxes but no
        // other character.
        world.addCollisionObject(&boxes[i], btBroadphaseProxy::StaticFilter, btBroadphaseProxy::CharacterFilter);
    }
    for (int i = 0; i < state.range(0); ++i) {
        ghosts[i].setCollisionShape(&capsule);
        ghosts[i].setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        controllers.push_back(
            std::make_unique<btKinematicCharacterController>(&ghosts[i], &capsule, 0.4f, ToBullet(kUp)));
        // The capsule is 1 + 2 * 0.5 = 2 tall and placed by its centre, hence the extra 1 upward:
        // its lower end starts at 0.5, above the highest box top.
        ghosts[i].setWorldTransform(ToBullet(RigidPose{Start(i) + kUp}));
        world.addCollisionObject(&ghosts[i], btBroadphaseProxy::CharacterFilter, btBroadphaseProxy::StaticFilter);
    }
    int step = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            // The controller takes a distance per step, not a speed.
            controllers[i]->setWalkDirection(ToBullet(Walk(i, step) * Time::kFixedStep));
            controllers[i]->updateAction(&world, Time::kFixedStep);
        }
        // This world is never stepped, so its pairs are brought up to date by hand after the
        // moves.
        broadphase.calculateOverlappingPairs(&dispatcher);
        ++step;
    }
}

/// A frame in which nothing moves: static boxes, and that many bodies asleep on them.
void SceneAtRest(benchmark::State& state) {
    support::TestApp game(kStepsPerSecond);
    for (int i = 0; i < 5 * kBoxes; ++i) support::Box(BoxCenter(i), kBoxSize);
    // A centre 1 above the box's centre rests the unit body exactly on top, with no fall before it
    // settles.
    for (int i = 0; i < state.range(0); ++i) support::Box(BoxCenter(i) + kUp, kOne).object.Add<RigidBody>();
    game.Run(5);
    for (auto _ : state) game.Frames();
}

// A fixed count makes every row walk the same 1,000 steps, about five and a half circles.
BENCHMARK(Motor)->Arg(21)->Arg(210)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(StockController)->Arg(21)->Arg(210)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneAtRest)->Arg(0)->Arg(1000)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
