#include "engine/camera/OrbitRig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/PhysicsScene.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;

class OrbitRigTest : public testing::Test {
protected:
    OrbitRigTest() {
        rig.target = target;
        rig.orbits = {{{8, 2}, {3, 4}, {-1, 3}}};
    }
    [[nodiscard]] Vec3 Eye() const { return rig.transform.Position(); }

    TestApp game;
    Transform& target = SceneObject::Create("target").transform;
    OrbitRig& rig = SceneObject::Create("camera").Add<OrbitRig>();
};

TEST_F(OrbitRigTest, StartsBehindTheTargetAndTurnsOnceForEachInput) {
    const Camera& camera = rig.object.Add<Camera>();
    rig.fieldOfView = 70;
    target.SetEulerAngles({0, 90, 0});
    game.Frames();
    EXPECT_THAT(Eye(), Near({-4, 3, 0}));
    EXPECT_THAT(rig.transform.Forward(), Near({0.8f, -0.6f, 0}));
    EXPECT_EQ(camera.fieldOfView, 70);
    rig.horizontalInput = 90;
    rig.verticalInput = -500;
    game.Frames(3);
    EXPECT_THAT(Eye(), Near({0, 8, 2}));
    rig.ForceCameraPosition({6, -2, 0}, kNoRotation);
    game.Frames();
    EXPECT_THAT(Eye(), Near({3, -1, 0}));
}

TEST_F(OrbitRigTest, LagsBehindAStepButNotATeleport) {
    rig.horizontalDamping = 0.5f;
    game.Frames();
    target.SetPosition({1, 0, 0});
    game.Frames(30);
    EXPECT_NEAR(Eye().x, 1 - std::exp(-1.0f), 1e-3f);
    target.SetPosition({50, 0, 0});
    game.Frames();
    EXPECT_THAT(Eye(), Near({50, 3, -4}));
}

// A wall that comes into the way further off than the lens is come in for within a moment; one by the lens, or the
// camera's near plane, at once.
TEST_F(OrbitRigTest, ComesInForAWallAndBacksOutSlowly) {
    game.Frames();
    BoxCollider& wall = Box({0, 0, -2.5f}, {20, 20, 1});
    game.Run(0.2);
    EXPECT_NEAR(Eye().z, -2 + rig.cameraRadius, 1e-3f);
    wall.transform.SetPosition({0, 0, -0.7f});
    game.Frames();
    EXPECT_GT(Eye().z, -0.2f);
    wall.SetEnabled(false);
    game.Frames();
    EXPECT_GT(Eye().z, -1);
    game.Run(3);
    EXPECT_THAT(Eye(), Near({0, 3, -4}));
}

TEST_F(OrbitRigTest, KeepsItsNearPlaneInFrontOfWhatIsDrawnThoughNothingCollidesWithIt) {
    const Camera& camera = rig.object.Add<Camera>();
    game.Frames();
    // A wall that only shows, facing away from the target, so that the camera would see through it from behind.
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2 corner : {Vec2(-10, -10), Vec2(10, -10), Vec2(10, 10), Vec2(-10, 10)}) {
        mesh->AddVertex({.position = {corner, 0}});
    }
    mesh->AddQuad(0, 1, 2, 3);
    MeshRenderer& wall = SceneObject::Create("wall").Add<MeshRenderer>(mesh);
    wall.transform.SetPosition({0, 0, -2.5f});
    const auto nearPlaneBehindTheWall = [&] {
        const auto corners = camera.NearCorners();
        return std::ranges::any_of(corners, [&](Vec3 corner) { return corner.z <= wall.transform.Position().z; });
    };
    game.Run(0.2);
    // It stops short of the wall by its radius along the way out, which goes 4 back for 3 up.
    EXPECT_NEAR(Eye().z, -2.5f + rig.cameraRadius * 0.8f, 1e-3f);
    EXPECT_FALSE(nearPlaneBehindTheWall());
    EXPECT_EQ(camera.nearClip, rig.nearClip);

    // Pushed close, the near plane comes closer too.
    wall.transform.SetPosition({0, 0, -0.45f});
    game.Run(0.2);
    EXPECT_FALSE(nearPlaneBehindTheWall());
    EXPECT_LT(camera.nearClip, rig.nearClip / 2);

    // What is faded is still drawn and kept out of; what is not drawn hides nothing.
    wall.Fade(&wall, 0.5f);
    game.Run(3);
    EXPECT_FALSE(nearPlaneBehindTheWall());
    wall.Fade(&rig, 0);
    game.Run(3);
    EXPECT_THAT(Eye(), Near({0, 3, -4}));
    EXPECT_EQ(camera.nearClip, rig.nearClip);
}

TEST_F(OrbitRigTest, LeavesTheCameraAloneWhileDisabledAndGlidesBack) {
    game.Frames();
    rig.SetEnabled(false);
    rig.transform.SetPosition({20, 3, -4});
    game.Frames(5);
    EXPECT_THAT(Eye(), Near({20, 3, -4}));
    rig.SetEnabled(true);
    game.Frames(15);
    EXPECT_THAT(Eye(), Near({10, 3, -4}, 0.01f));
    game.Frames(16);
    EXPECT_THAT(Eye(), Near({0, 3, -4}));
}

}  // namespace
