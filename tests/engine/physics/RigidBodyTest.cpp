/*
 * Drives rigid bodies, colliders and joints through a test application and compares the outcome
 * with values worked out by hand. A test builds its scene, lets the game run for some frames or
 * seconds, then reads positions, velocities or the lines gathered by a ContactLog. Changes made
 * between two runs, such as disabling a floor or destroying a joint's partner, must show in the
 * second. The figures rest on steps of 0.02 s and a gravity of 9.81 m/s2.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsScene.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

class RigidBodyTest : public testing::Test {
protected:
    // Angular damping is off, so a spin given to the cube can be compared with its undiminished
    // value.
    static RigidBody& Cube(Vec3 position, bool falls = true) {
        RigidBody& body = Box(position, kOne).object.Add<RigidBody>();
        body.object.name = "cube";
        body.useGravity = falls;
        body.angularDamping = 0;
        return body;
    }

    TestApp game{50};
};

TEST_F(RigidBodyTest, ForcesActByTheirModeMassAndPlace) {
    const struct {
        std::function<void(RigidBody&)> act;
        Vec3 velocity;
        Vec3 spin;
    } cases[] = {
        // The cube weighs 2 kg, so its inertia is a third.
        {[](RigidBody& b) {
             // The force lasts for one step, though two are run: 100 N / 2 kg * 0.02 s = 1 m/s.
             b.AddForce({100, 0, 0});
         },
         {1, 0, 0},
         kZero},
        {[](RigidBody& b) {
             b.AddForce({100, 0, 0}, ForceMode::Acceleration);
         },
         {2, 0, 0},
         kZero},
        {[](RigidBody& b) {
             b.AddForce({4, 0, 0}, ForceMode::VelocityChange);
         },
         {4, 0, 0},
         kZero},
        {[](RigidBody& b) {
             b.AddTorque({0, 50, 0});
         },
         kZero,
         {0, 3, 0}},
        {[](RigidBody& b) {
             // The impulse changes the speed by 2 / 2 kg = 1 m/s, and its arm of 0.5 m gives an
             // angular impulse of 1, which a third of inertia turns into a spin of 3.
             b.AddForceAtPosition({2, 0, 0}, {0, 0, 0.5f}, ForceMode::Impulse);
         },
         {1, 0, 0},
         {0, 3, 0}},
        {[](RigidBody& b) {
             // The push fades with the distance to the cube's centre: at 1 m of a 4 m radius 300 N
             // remain, and 300 / 2 * 0.02 = 3 m/s.
             b.AddExplosionForce(400, {0, 0, -1}, 4);
         },
         {0, 0, 3},
         kZero},
        {[](RigidBody& b) {
             b.AddExplosionForce(400, {0, 0, -5}, 4);
         },
         kZero, kZero},
        {[](RigidBody& b) { b.constraints = Constraints::FreezePositionY, b.SetVelocity(kOne); }, {1, 0, 1}, kZero},
        {[](RigidBody& b) { b.linearDamping = 2, b.SetVelocity(kUp); }, kUp / (1.04f * 1.04f), kZero},
    };
    for (const auto& [act, velocity, spin] : cases) {
        game.Restart();
        RigidBody& body = Cube(kZero, false);
        body.mass = 2;
        act(body);
        // Two steps, so the damped case is divided by 1 + 2 * 0.02 twice.
        game.Frames(2);
        EXPECT_THAT(body.Velocity(), Near(velocity));
        EXPECT_THAT(body.AngularVelocity(), Near(spin, 0.01f));
    }
}

TEST_F(RigidBodyTest, LandsWithItsMomentumSleepsAndFallsWhenTheFloorGoes) {
    BoxCollider& floor = Floor();
    ContactLog& log = floor.object.Add<ContactLog>();
    RigidBody& body = Cube({0, 2.5f, 0});
    body.mass = 3;
    game.Run(5);
    EXPECT_THAT(log.lines, ElementsAre("+cube"));
    // The cube's underside falls 2 m, so it lands at about 6.26 m/s; times 3 kg that is an impulse
    // of 18.8.
    EXPECT_THAT(log.last.impulse, Near(kDown * 3.0f * std::sqrt(2 * 9.81f * 2), 1));
    EXPECT_THAT(body.Position(), Near({0, 0.5f, 0}, 0.05f));
    EXPECT_TRUE(body.IsSleeping());
    // Nothing touches the sleeping cube itself here: losing its support has to wake it and end the
    // contact.
    floor.SetEnabled(false);
    game.Run(1);
    EXPECT_THAT(log.lines, ElementsAre("+cube", "-cube"));
    EXPECT_NEAR(body.Position().y, 0.5f - 9.81f / 2, 0.15f);
}

TEST_F(RigidBodyTest, ASleeperObeysItsTransformAndIsShovedByAMovingCollider) {
    Floor();
    RigidBody& body = Cube({0, 0.5f, 0});
    BoxCollider& plough = Box({-2, 1, 10}, {1, 2, 4});
    ASSERT_TRUE(game.RunUntil([&] { return body.IsSleeping(); }));
    body.transform.SetPosition({0, 2, 10});
    game.Run(4);
    EXPECT_THAT(body.Position(), Near({0, 0.5f, 10}, 0.05f));
    for (int step = 0; step < 100; ++step) {
        plough.transform.SetPosition(plough.transform.Position() + kRight * 0.04f);
        game.Frames();
    }
    // The plough's centre travels 4 m to x = 2; half its width and half the cube's put the cube's
    // centre at 3.
    EXPECT_NEAR(body.Position().x, 3, 0.1f);
}

TEST_F(RigidBodyTest, ChildCollidersShapeItAndReportToItUnlessTheLayersDoNotMeet) {
    SceneObject& floor = SceneObject::Create("floor");
    floor.layer = Layer::Ground;
    floor.Add<MeshCollider>().SetMesh({{-9, 0, -9}, {9, 0, -9}, {0, 0, 9}}, {0, 1, 2});
    SceneObject& root = SceneObject::Create("root");
    root.transform.SetPosition({0, 3, 0});
    ContactLog& log = root.Add<ContactLog>();
    RigidBody& body = root.Add<RigidBody>();
    root.AddChild("foot", kDown).Add<SphereCollider>();
    game.Run(1.5);
    // The sphere hangs 1 m below the root and has a radius of 0.5 m, so the root rests at 1.5.
    EXPECT_THAT(body.Position(), Near({0, 1.5f, 0}, 0.05f));
    Physics::IgnoreLayerCollision(Layer::Ground, Layer::Default);
    game.Run(1);
    EXPECT_LT(body.Position().y, -2);
    EXPECT_THAT(log.lines, ElementsAre("+floor", "-floor"));
}

TEST_F(RigidBodyTest, AHingeMotorTurnsAtItsSpeedUpToTheLimit) {
    RigidBody& body = Cube({0, -2, 0});
    auto& hinge = body.object.Add<HingeJoint>();
    // In the cube's own space, which puts the pivot at the world's origin, 2 m above the cube.
    hinge.anchor = {0, 2, 0};
    hinge.axis = kForward;
    hinge.useMotor = true;
    hinge.motor = {.targetVelocity = 30, .force = 500};
    hinge.limits = JointLimits{-10, 45};
    game.Run(1);
    EXPECT_NEAR(hinge.Angle(), 30, 2);
    EXPECT_THAT(body.Position(), Near(Euler(0, 0, 30) * Vec3(0, -2, 0), 0.08f));
    // At 30 degrees a second the motor alone would reach 90 by now; the limit holds it at 45.
    game.Run(2);
    EXPECT_NEAR(hinge.Angle(), 45, 2);
}

TEST_F(RigidBodyTest, ASpringStretchesByTheWeightItCarries) {
    RigidBody& body = Cube({0, -1, 0});
    auto& joint = body.object.Add<SpringJoint>();
    joint.connectedAnchor = kZero;
    joint.maxDistance = 2;
    joint.spring = 20;
    joint.damper = 6;
    game.Run(5);
    // Slack up to 2 m, then stretched until the spring carries the weight: 9.81 / 20 = 0.49 m
    // further.
    EXPECT_NEAR(body.Position().y, -2 - 9.81f / 20, 0.01f);
}

TEST_F(RigidBodyTest, ACharacterJointLimitsTheSwingAndLetsGoWhenItsPartnerIsDestroyed) {
    RigidBody& trunk = Cube(kZero);
    trunk.isKinematic = true;
    RigidBody& limb = Cube({1, 0, 0});
    limb.angularDamping = 3;
    auto& joint = limb.object.Add<CharacterJoint>();
    joint.connectedBody = trunk;
    joint.anchor = {-1, 0, 0};
    joint.swingLimit = 30;
    game.Run(3);
    EXPECT_THAT(limb.Position(), Near({std::cos(Radians(30)), -0.5f, 0}, 0.05f));
    trunk.object.Destroy();
    game.Run(1);
    // Still jointed, the limb could hang no lower than -1.
    EXPECT_LT(limb.Position().y, -4);
}

}  // namespace
