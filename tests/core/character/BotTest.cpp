/*
 * Runs bots in small built scenes and checks how they follow waypoints, react to obstacles, get
 * unstuck, respawn, dress and glide. Scenes are built inside the callback given to
 * Playground::Open, and bots are added once it has returned. Waypoints form one chain under a
 * single manager, so the order of the AddWaypoint calls is the route.
 */
#include <set>

#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/AI/AIFollowWaypoint.h"
#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "engine/core/Time.h"
#include "engine/physics/PlatformMover.h"
#include "engine/render/MeshRenderer.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Playground;

/// Goes to and fro between z = 21 and z = 33.
struct Ferry : Component, IMoverController {
    void UpdateMovement(Vec3& position, Quat& /*rotation*/, float deltaTime) override {
        // Starts at z = 21, since the cosine of 0 is 1, and reaches 33 after about 6.3 s, half a
        // period.
        position.z = 27 - 6 * std::cos((seconds += deltaTime) * 0.5f);
    }
    float seconds = 0;
};

/// Appends a small waypoint to the manager's chain. With a radius, a bot waits there for the next to come that near.
AIWaypoint& AddWaypoint(Vec3 position, float radius = 0) {
    auto manager = Scenes::FindFirst<AIWaypointManager>(Inactive::Include);
    // The first waypoint of a scene creates the manager, and later ones find it.
    if (!manager) manager = SceneObject::Create("Waypoints").Add<AIWaypointManager>();
    AIWaypoint& waypoint = manager->object.AddChild("Waypoint", position).Add<AIWaypoint>();
    waypoint.type = radius > 0 ? AIWaypointType::WaitForDistance : AIWaypointType::Normal;
    waypoint.radius = radius;
    // Links the previous waypoint to the new one, so it must run before the new one is appended
    // and becomes the back of the list.
    if (!manager->waypoints.empty()) manager->waypoints.back()->SetNext({waypoint});
    manager->waypoints.emplace_back(waypoint);
    return waypoint;
}

Character& AddWalker(Vec3 position) {
    return *Playground::AddBot(position, [](Character& body) {
                // The follower goes on the body's parent object, not on the body itself.
                body.object.Parent()->Add<AIFollowWaypoint>();
            }).character;
}

TEST(Bot, FollowsWaypointsOverAGapAStepAndAMovingPlatform) {
    Playground game;
    game.Open(Mode::Other, [] {
        Playground::Box({-3, -1, -3}, {3, 0, 4});
        Playground::Box({-3, -1, 6}, {3, 0, 12});
        Playground::Box({-3, -1, 12}, {3, 1.2f, 18});
        Playground::Box({-3, -1, 36}, {3, 1.2f, 44});
        // The ferry is 4 m long and its centre moves from 21 to 33, so it covers z = 19 to 35.
        // That leaves a gap of 1 m to the ledge at 18 and, at the far end, to the one at 36.
        SceneObject& ferry = Playground::Box({-2, 0.7f, 19}, {2, 1.2f, 23});
        ferry.Add<PlatformMover>().controller = ferry.Add<Ferry>();

        AddWaypoint({0, 0, 1});
        AddWaypoint({0, 0, 8.5f});
        // The bot waits here until the ferry's waypoint is within 5.3 m. At the near end it is 4.5
        // m away, so boarding is possible only while the ferry is close.
        AddWaypoint({0, 1.2f, 16.5f}, 5.3f);
        // Rides along with the ferry. The next waypoint, at 38, comes within 5.3 m once the ferry
        // is past 32.7, just before it turns at 33.
        AddWaypoint({0, 1.2f, 21}, 5.3f).object.SetParent(ferry);
        AddWaypoint({0, 1.2f, 38});
        AddWaypoint({0, 1.2f, 42});
    });
    Character& bot = AddWalker({1, 0, -1});
    // Reports a fall even if the bot respawns and still arrives in time.
    bot.eventDie.Add(bot, [&] { ADD_FAILURE() << "fell at z = " << bot.transform.Position().z; });
    EXPECT_TRUE(game.RunUntil([&] { return bot.transform.Position().z > 41; }, 40));
    game.Run(5);
    // The position is raised by 5 m, so a waypoint must count as reached regardless of height.
    EXPECT_TRUE(AIWaypointManager::Instance()->waypoints.back()->IsReached(bot.transform.Position() + Vec3(0, 5, 0)));
}

TEST(Bot, MeetsEachHindranceAsItsModeAsks) {
    enum Hindrance { kNone, kWall, kLava };
    // In these cases each hindrance calls for a jump. Goosed also flies at a wall but not over
    // lava, and FrogJump holds the jump down to charge it.
    const struct {
        Mode mode;
        Hindrance hindrance;
        bool jump, fly, charge;
    } cases[] = {{Mode::Goosed, kNone, false, false, false},
                 {Mode::Goosed, kWall, true, true, false},
                 {Mode::Goosed, kLava, true, false, false},
                 {Mode::FrogJump, kWall, true, false, true},
                 {Mode::Deer, kWall, true, false, false}};
    for (const auto& expected : cases) {
        Playground game;
        game.Open(expected.mode, [&] {
            Playground::Floor();
            // The bot stands at z = 0, so the wall begins 0.8 m ahead of it. The lava begins 0.38
            // m ahead and is a thin plate that only its tag makes deadly.
            if (expected.hindrance == kWall) Playground::Box({4, 0, 0.8f}, {6, 3, 2});
            if (expected.hindrance == kLava) Playground::Box({4, 0, 0.38f}, {6, 0.02f, 2}).tag = "Kill";
        });
        AI& ai = Playground::AddBot({5, 0, 0});
        game.Run(0.2);
        ai.JumpIfNecessery();
        EXPECT_EQ(std::tuple(ai.Input().jump, ai.Input().fly, ai.Input().jumpDown),
                  std::tuple(expected.jump, expected.fly, expected.charge))
            << EnumName(expected.mode) << expected.hindrance;
    }
}

TEST(Bot, ThatIsStuckDiesAndComesBackOnlyInTheTower) {
    for (const Mode mode : {Mode::GoosedTower, Mode::Goosed}) {
        Playground game;
        game.Open(mode, [] {
            Playground::Floor();
            // The only waypoint lies where the bot starts, so it can make no progress.
            AddWaypoint({5, 0, 0});
        });
        Character& bot = AddWalker({5, 0, 0});
        game.Run(5.5);
        EXPECT_EQ(bot.WasKilled(), mode == Mode::GoosedTower);
        game.Run(0.7);
        EXPECT_FALSE(bot.WasKilled());
    }
}

TEST(Bot, RespawnsAroundThePlayersWaypointWithinTheList) {
    Playground game;
    game.Open(Mode::Other, [] {
        Playground::Floor();
        // Waypoint i lies at z = i - 2, so index 2 is at the origin and the bot stands level with
        // index 17. Drawing 0 to 7 shows that the choice does not centre on the bot, and that it
        // stops at the start of the list.
        for (int i = 0; i < 20; ++i) AddWaypoint({0, 0, static_cast<float>(i - 2)});
    });
    Character& bot = AddWalker({9, 0, 15});
    std::set<int> drawn;
    // If the eight indices are equally likely, 200 draws miss a given one about once in 400
    // billion runs.
    for (int i = 0; i < 200; ++i) drawn.insert(bot.RandomIndexWaypointSpawn());
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST(Bot, IsDressedInASkinOfItsModelThatBotsMayWear) {
    Playground game;
    game.Open(Mode::Other);
    // Repeated because the skin may differ from bot to bot.
    for (int i = 0; i < 40; ++i) {
        AI& ai = *content::BotTemplate({}).Instantiate().Get<AI>();
        ai.InitSkin();
        const CharacterSkin& model = *ai.character->CharacterSkin;
        const SkinList skins = FactoryCharacterSkin::Asset().SkinsOf(model.miniGameType);
        const auto worn = std::ranges::find(skins, model.skinRenderer->materials.back(),
                                            [](const SkinRef& skin) { return skin->Material; });
        // Must stop the test here, since the lines below dereference worn.
        ASSERT_NE(worn, skins.end());
        EXPECT_TRUE((*worn)->IsGetSkin);
        EXPECT_TRUE(model.modelSkins.at((*worn)->idModel)->ActiveSelf());
    }
}

TEST(Bot, ATrollGlidesOutAndAfterARestBackToWhereItStarted) {
    Playground game;
    game.Open(Mode::Other);
    AI& troll = Playground::AddBot({5, 0, 0},
                                   [](Character& body) { body.object.GetInParent<AI>()->botType = BotType::BotTroll; });
    game.Run(0.5);
    troll.MoveTroll({13, 0, 0});
    // The waits add up: halfway at 0.5 s, resting at the target at 1.9 s, halfway back at 2.5 s.
    // At 6.5 s it is at the start again and has not set out on a second trip.
    for (const auto& [wait, x] : {std::pair{0.5, 9.0f}, {1.4, 13.0f}, {0.6, 9.0f}, {4.0, 5.0f}}) {
        game.Run(wait);
        EXPECT_THAT(troll.BodyPosition(), support::Near({x, 0, 0}, 0.3f));
    }
}

}  // namespace
