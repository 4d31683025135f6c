/*
 * Opens the goosed tower at a chosen stored checkpoint and checks where the player starts, what
 * gets stored and shown, how deaths, resets and the sea act, and whether bots and flight jumps get
 * through the tower. The stored index is written before the scene is loaded, because the starting
 * place and the bar are derived from it. Tests then move the player or a bot by reviving them
 * somewhere, let game time pass, and compare positions, visible texts and the stored index.
 */
#include <set>

#include "Scripts/Data/DataFablerun.h"
#include "Scripts/Data/DataManager.h"
#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/GoosedTower/GoosedTowerManager.h"
#include "Scripts/Logic/GoosedTower/GoosedTower_Player.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"
#include "Scripts/Logic/UI/GoosedTower/UiGoosedTowerManager.h"
#include "Scripts/Logic/UI/UIProgressBar.h"
#include "content/course/Route.h"
#include "engine/core/JsonAsset.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/Course.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace Game {
namespace {

using namespace support::course;
using support::Near;
using testing::Contains;
using testing::HasSubstr;

constexpr int kCheckpoints = 12;
// Index n means that checkpoint n was reached and -1 means none, so the bar shows one more than
// the index: 6 reads as 7/12. Being a reference, it gives the value the game has stored by the
// time Get is called.
const StoredInt& stored = DataManager::currentIndexCheckpointGoosedTower;

class GooseTowerTest : public testing::Test {
protected:
    // May be called several times in one test. The manager of the previous opening can still exist
    // right after Load, so the wait wants that one gone and a new one present; with only the
    // second condition a test could go on with the old tower.
    void OpenAt(int checkpoint, bool withBots = false) {
        DataManager::interEnabled.Set(0);
        stored.Set(checkpoint);
        const Ref<GoosedTowerManager> earlier = GoosedTowerManager::Instance();
        Scenes::Load("MiniGame_GoosedTower");
        game.WaitUntil([&] { return !earlier && GoosedTowerManager::Instance(); });
        // Set before the wait below, so that the frames run there already see the raised count.
        if (!withBots) Manager().totalBot = 1000;
        game.Wait(0.3);
    }
    static GoosedTowerManager& Manager() { return *GoosedTowerManager::Instance(); }
    static Vec3 Feet() { return Hero().transform.Position(); }
    static Vec3 Checkpoint(int index) { return TowerOfHell_Floor_Manager::Instance()->PlaceOf(index).Position(); }
    static AIWaypoint& Waypoint(int index) { return *AIWaypointManager::Instance()->waypoints.at(index); }

    support::CheckedDriver game{{.game = {.scene = "Home"}}};
};

TEST_F(GooseTowerTest, ThePlayerStartsWhereTheBarSaysAndLooksAlongTheWay) {
    struct Case {
        int stored;
        int reached;
    };
    // Values outside the range end at the nearest valid state: INT_MAX starts like 11 and -7
    // starts like -1.
    for (const Case& start : {Case{-1, 0}, Case{0, 1}, Case{6, 7}, Case{11, 12}, Case{INT_MAX, 12}, Case{-7, 0}}) {
        SCOPED_TRACE(start.stored);
        OpenAt(start.stored);
        EXPECT_THAT(ui::VisibleTexts(), Contains(std::to_string(start.reached) + "/12"));
        EXPECT_FLOAT_EQ(Manager().uiGooseTowerManager->uiProgressBar->_image->fillAmount, start.reached / 12.0f);
        // With nothing reached the start is the first waypoint, otherwise the place of the last
        // checkpoint reached. Stored 6 gives reached 7 and place 6.
        const Transform& place = start.reached == 0 ? Waypoint(0).transform
                                                    : TowerOfHell_Floor_Manager::Instance()->PlaceOf(start.reached - 1);
        EXPECT_LT(Distance(Feet(), place.Position()), start.reached == 0 ? 1.5f : 0.1f);
        // At the top there is no way on to look along.
        if (start.reached == kCheckpoints) continue;
        EXPECT_LT(Angle(Flat(Camera::Main()->transform.Forward()), place.Forward()), 25);
    }
}

TEST_F(GooseTowerTest, ThePlayerWearsTheStoredSkin) {
    DataFablerun::curentSkinIdGoosedTower.Set(3);
    OpenAt(-1);
    // The skin is compared by the last material of the renderer only.
    EXPECT_EQ(Hero().CharacterSkin->skinRenderer->materials.back(),
              FactoryCharacterSkin::Instance()->SkinGoosedTowerConfigs[3]->Material);
}

TEST_F(GooseTowerTest, OnlyThePlayerStoresACheckpointAndOnlyAHigherOne) {
    support::LogServer server;
    server.Connect();
    game.Open("Splash");
    game.Open("Home");
    OpenAt(2, true);
    // A bot at 5 is above the stored 2 and the player at 1 is below it, so neither may change it.
    Manager().poolBot.at(0)->character->Revive(Checkpoint(5), kNoRotation);
    Manager().player->RevivePlayer(Checkpoint(1), kNoRotation);
    game.Wait(0.3);
    EXPECT_EQ(stored.Get(), 2);

    // The skip goes on from the stored 2, not from checkpoint 1 where the player stands: 3 is
    // stored and the bar reads 4/12.
    Manager().player->SkipStage();
    game.Wait(0.3);
    EXPECT_EQ(stored.Get(), 3);
    EXPECT_THAT(ui::VisibleTexts(), Contains("4/12"));
    // Requests are taken only after the replies are in, or the log entry could still be under way.
    // Exactly one is expected, so the two visits above must not have logged anything.
    support::AwaitReplies();
    EXPECT_THAT(server.TakeRequests(), Contains(HasSubstr("GoosedTower_checkpoint")).Times(1));
}

TEST_F(GooseTowerTest, ADeathLeadsToTheBottomAfterTwoSecondsUnlessAReturnCameFirst) {
    OpenAt(4);
    Hero().Kill();
    Manager().player->ReturnToCheckpoint(4);
    // Waits past the two seconds of the first death, so a countdown that outlived the return would
    // show here.
    EXPECT_FALSE(game.WaitUntil(IsOffered, 3));

    Hero().Kill();
    // 1.9 s without an offer and another 0.2 s with one enclose the two seconds.
    EXPECT_FALSE(game.WaitUntil(IsOffered, 1.9));
    EXPECT_TRUE(game.WaitUntil(IsOffered, 0.2));
    game.Wait(0.1);
    EXPECT_THAT(Feet(), Near(Waypoint(0).transform.Position(), 0.05f));
    // Going down to the bottom does not cost the stored progress.
    EXPECT_EQ(stored.Get(), 4);
}

TEST_F(GooseTowerTest, TheCountdownResetsTheTowerAndNoOtherCourse) {
    // This is a different stored value despite the similar name, and the reset must leave it at 7.
    DataManager::currentIndexCheckPointGoosed.Set(7);
    OpenAt(4);
    Manager().uiGooseTowerManager->ActiveTxtGoBack();
    game.Wait(4.5);
    EXPECT_THAT(Feet(), Near(Waypoint(0).transform.Position(), 0.05f));
    EXPECT_EQ(stored.Get(), -1);
    EXPECT_THAT(ui::VisibleTexts(), Contains("0/12"));
    EXPECT_EQ(DataManager::currentIndexCheckPointGoosed.Get(), 7);
}

TEST_F(GooseTowerTest, TheSeaKillsThePlayerAndSendsABotBackNearThePlayer) {
    constexpr Vec3 kOffshore(60, 1, 0);
    OpenAt(6, true);
    Character& bot = *Manager().poolBot.at(0)->character;
    bot.Revive(kOffshore, kNoRotation);
    // The bot was put at height 1, so a height above 5 means that it was sent back up.
    ASSERT_TRUE(game.WaitUntil([&] { return bot.transform.Position().y > 5; }, 0.6));
    EXPECT_NEAR(bot.transform.Position().y, Feet().y, 6);

    Hero().Revive(kOffshore, kNoRotation);
    EXPECT_TRUE(game.WaitUntil([] { return Hero().WasKilled(); }, 1));
}

TEST_F(GooseTowerTest, BotsClimbFromTheGroundToTheTopInOneLife) {
    OpenAt(-1, true);
    while (Manager().CheckPlayerNear()) Manager().SpamBotAi();
    // A revival can put a bot anywhere, so it is out of the race after its first.
    std::set<const Character*> racing;
    for (const Ref<AI>& bot : Manager().poolBot) {
        game.Wait(2);
        Character& body = *bot->character;
        body.object.Get<CharacterAttack>()->percentNone = 1;
        body.Revive(Waypoint(0).transform.Position(), kNoRotation);
        // The bot joins the set after the Revive that puts it at the start, so only a later
        // revival takes it out.
        racing.insert(&body);
        body.eventRevive.Add(body, [&racing, &body] { racing.erase(&body); });
    }
    const auto isOnTop = [](const Character* body) {
        return Distance(body->transform.Position(), Checkpoint(kCheckpoints - 1)) < 4;
    };
    // This wait also ends when nobody is left in the race, so the next line asks again; on an
    // empty set it fails.
    game.WaitUntil([&] { return racing.empty() || std::ranges::any_of(racing, isOnTop); }, 500);
    EXPECT_TRUE(std::ranges::any_of(racing, isOnTop));
    // The handlers refer to the local set, so the game ends while that set still exists. The
    // driver belongs to the fixture and outlives this function.
    game.Quit();
}

TEST_F(GooseTowerTest, NoFloorIsLowEnoughToStopAFlyJumpOrItsCamera) {
    constexpr float kFlight = 7.5f, kCameraAboveFeet = 4;
    OpenAt(-1);
    for (const content::RouteStep& step : Scenes::FindFirst<content::Route>()->steps) {
        const Vec3 head = step.spot->Position() + kUp * 2.0f;
        // The ray starts 2 above the spot, so 2 is taken off its length: 7.5 + 4 - 2 = 9.5, which
        // ends 11.5 above the spot.
        const auto ceiling = Physics::Raycast(head, kUp, kFlight + kCameraAboveFeet - 2, Layer::Default);
        EXPECT_FALSE(ceiling) << "at " << testing::PrintToString(head);
    }
}

TEST_F(GooseTowerTest, ASmallTowerHasRoomForItsBotsAndIsFlownUp) {
    // Registered before the scene opens, so that the tower is built from this one-floor course.
    Resources::Register<JsonAsset>("Courses/GoosedTower.json", [] {
        return JsonAsset::Parse(R"({"toSummit": {"kind": "path"}, "floors": [{"color": "#FFFFFF", "pieces": [
            {"kind": "fly", "height": 6.5}, {"kind": "fly", "height": 0, "span": 4.5}]}]})",
                                "trial");
    });
    OpenAt(-1, true);
    game.Wait(4);
    // So few waypoints prove that the small course was loaded. The bots must still reach their
    // full number on it.
    ASSERT_LT(AIWaypointManager::Instance()->waypoints.size(), 15);
    EXPECT_EQ(Manager().totalBot, Manager().amountBot);
    // With the bots gone, the climb depends on the player alone.
    for (const Ref<AI>& bot : Manager().poolBot) bot->object.Destroy();
    EXPECT_TRUE(game.Autoplay(14).finished);
    EXPECT_EQ(stored.Get(), 0);
}

}  // namespace
}  // namespace Game
