/*
 * Drives a navigation agent across a baked floor of boxes and checks where it walks, waits and
 * gives up. The fixture lays the floor and places the agent; each test adds its obstacles before
 * SetDestination, then runs simulated time and reads the position.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsScene.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;

class NavAgentTest : public testing::Test {
protected:
    NavAgentTest() {
        Box({0, -0.5f, 0}, {20, 1, 20});
        agent.transform.SetPosition({0, 0, -5});
        agent.speed = 5;
    }

    TestApp game;
    NavMesh& mesh = SceneObject::Create("mesh").Add<NavMesh>();
    NavAgent& agent = SceneObject::Create("agent").Add<NavAgent>();
};

TEST_F(NavAgentTest, WalksRoundAWallAndWaitsWhileStopped) {
    Box({0, 1, 0}, {8, 2, 1});
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    // The wall ends at x = 4, so with 0.5 of clearance the path bends at (4.5, -1) and (4.5, 1):
    // two legs of about 6.02 and 2 between them, 14.04 in all.
    EXPECT_NEAR(agent.RemainingDistance(), 2 * std::hypot(4.5f, 4.0f) + 2, 0.8f);
    game.Run(0.5);
    EXPECT_NEAR(Length(agent.velocity), 5, 1e-3f);

    agent.isStopped = true;
    agent.velocity = kZero;
    const Vec3 stoppedAt = agent.transform.Position();
    game.Run(1);
    EXPECT_THAT(agent.transform.Position(), Near(stoppedAt));

    agent.isStopped = false;
    const auto arrived = [&] {
        EXPECT_TRUE(Physics::OverlapSphere(agent.transform.Position() + kUp, 0.3f).empty());
        return !agent.HasPath();
    };
    EXPECT_TRUE(game.RunUntil(arrived, 3));
    EXPECT_THAT(agent.transform.Position(), Near({0, 0, 5}, 0.06f));
}

TEST_F(NavAgentTest, StopsAtTheEdgeNearestAnIslandAndRefusesOffTheMesh) {
    Box({0, -0.5f, 16}, {6, 1, 6});
    ASSERT_TRUE(agent.SetDestination({0, 0, 16}));
    game.Run(5);
    // The floor ends at z = 10 and the island begins at 13, a gap the path cannot cross.
    EXPECT_THAT(agent.transform.Position(), Near({0, 0, 9.4f}, 0.3f));
    agent.transform.SetPosition({18, 0, 0});
    EXPECT_FALSE(agent.SetDestination(kZero));
    mesh.transform.SetPosition({500, 0, 0});
    EXPECT_FALSE(mesh.Bake());
}

}  // namespace
