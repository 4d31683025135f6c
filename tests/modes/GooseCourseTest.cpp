/*
 * Plays the goose course through the same kind of driver, from a stored checkpoint that OpenAt
 * puts in place before the scene opens. The tests follow two stored indices, one for the
 * checkpoints and one for the nests, and the countdown that takes the hero back to the start after
 * a decline in the yard. Others watch the bots, run the autopilot over short courses built from
 * single pieces, or drive a neck component that is added to the hero by hand.
 */
#include <map>
#include <set>

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Goosed/Goose_Character_Test.h"
#include "Scripts/Logic/Goosed/GoosedManager.h"
#include "Scripts/Logic/Goosed/Goosed_Character.h"
#include "Scripts/Logic/Goosed/Goosed_Player.h"
#include "Scripts/Logic/Goosed/Object_Goosed_Checkpoint.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"
#include "engine/render/Camera.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/Course.h"
#include "support/CourseFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace Game {
namespace {

using namespace support::course;
using support::Near;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kScene = "MiniGame_Goosed";
// References to the game's own stored values, so each Get reads what the game has written by then.
const StoredInt& stored = DataManager::currentIndexCheckPointGoosed;
const StoredInt& storedObject = DataManager::curentIndexChecpointObjectGoosed;

// Read from the body itself, so it works for bots too, whose progress is not in the stored index.
int CheckpointOf(const Character& body) {
    return body.object.Get<Goosed_Character>()->checkpointCurrent()->index;
}

class GooseCourseTest : public testing::Test {
protected:
    /// As on a later visit. There is always the one bot that comes with the first frame.
    void OpenAt(int checkpoint, int bots = 1) {
        stored.Set(checkpoint);
        // Marks the first start as done, so that the scene opens without the flight.
        StoredInt{"START_GAME_GOOSED", 0}.Set(1);
        DataManager::interEnabled.Set(0);
        game.Open(kScene);
        // The manager is reached once the scene is open, and the number has to be in place before
        // the wait below lets the game run.
        GoosedManager::Instance()->amountBot = bots;
        game.Wait(1);
    }

    void DeclineAfterFallingOn(Vec3 point) {
        Hero().Revive(point + kUp * 11.0f, kNoRotation);
        // The four seconds cover the fall as well as the delay with which the decline button
        // follows the offer.
        ASSERT_TRUE(game.WaitUntil([] { return ui::FindPressable("btnNoThanks").has_value(); }, 4));
        game.Click("btnNoThanks");
        game.Wait(0.5);
    }

    support::CheckedDriver game;
};

TEST_F(GooseCourseTest, TheFirstStartAloneHasAFlightAndNoTutorial) {
    game.Open(kScene);
    EXPECT_EQ(stored.Get(), 0);
    EXPECT_FALSE(ui::FindPressable("objSkill"));
    // The skill button stands for the end of the flight: it cannot be pressed until then, and on
    // the second start it can at once.
    EXPECT_TRUE(game.WaitUntil([] { return ui::FindPressable("objSkill").has_value(); }, 12));

    game.Restart();
    game.Open(kScene);
    EXPECT_TRUE(ui::FindPressable("objSkill"));
    EXPECT_THAT(ui::VisibleTexts(), Contains("0/15"));
}

TEST_F(GooseCourseTest, TheBarnNeedsTheFlyJumpWhichIsHintedAtAndLeadsToLoggedProgress) {
    // Connected before the scene opens, so that the server is there for whatever the course logs.
    support::LogServer server;
    server.Connect();
    OpenAt(1);
    EXPECT_THAT(ui::VisibleTexts(), Not(Contains("Press to fly!")));
    game.Stick({0, 1});
    // Five plain jumps against the barn, a second apart, must leave the hero at the height of
    // checkpoint 1 and bring up the hint.
    for (int i = 0; i < 5; ++i) {
        game.Click("objAction");
        game.Wait(1);
    }
    EXPECT_NEAR(Hero().transform.Position().y, Checkpoint(1).y, 0.1f);
    EXPECT_THAT(ui::VisibleTexts(), Contains("Press to fly!"));

    // The stick is let go first, so that it does not push on while the autopilot steers.
    game.Stick({});
    game.Autoplay(30, [] { return stored.Get() == 2; });
    // Requests are under way for a while; taken without this wait, the list could lack the ones
    // looked for.
    support::AwaitReplies();
    const std::vector<std::string> requests = server.TakeRequests();
    // Exactly one request each: a checkpoint logged twice fails as well as one not logged.
    EXPECT_THAT(requests, Contains(AllOf(HasSubstr("log_evt"), HasSubstr("Goosed_checkpoint"))).Times(1));
    EXPECT_THAT(requests, Contains(HasSubstr("GooseTower_Object_checkpoint")).Times(1));
}

TEST_F(GooseCourseTest, OnlyThePlayerRaisesTheObjectIndex) {
    OpenAt(0);
    const auto nests = Scenes::FindAll<Object_Goosed_Checkpoint>();
    // Puts a body just above a nest, lets it land and gives the index stored after that.
    const auto landOn = [&](Character& body, int nest) {
        body.Revive(nests.at(nest)->transform.Position() + kUp * 0.3f, kNoRotation);
        game.Wait(0.5);
        return storedObject.Get();
    };
    // The bot goes first and to the highest nest used here: if it counted, 4 would be stored and
    // the hero's nests 2, 1 and 3 would not change it. The hero's own landings then give 2, still
    // 2, and 3.
    EXPECT_EQ(landOn(*GoosedManager::Instance()->poolBot.front()->character, 4), -1);
    EXPECT_EQ(landOn(Hero(), 2), 2);
    EXPECT_EQ(landOn(Hero(), 1), 2);
    EXPECT_EQ(landOn(Hero(), 3), 3);
}

TEST_F(GooseCourseTest, DecliningInTheYardCountsDownToTheStartAndForgetsBothIndices) {
    OpenAt(6);
    storedObject.Set(1);
    DeclineAfterFallingOn(Checkpoint(0) - kForward * 12.0f);
    // The helper has already waited 0.5 s, so the texts are read at 0.5, 1.5, 2.5 and 3.5 s, in
    // the middle of each number. The stored 6 has to last until the count is over.
    for (const char* left : {"3s", "2s", "1s", "0s"}) {
        EXPECT_THAT(ui::VisibleTexts(), Contains(std::string("Back to start in ") + left));
        EXPECT_EQ(stored.Get(), 6);
        game.Wait(1);
    }
    EXPECT_THAT(ui::VisibleTexts(), AllOf(Contains("0/15"), Not(Contains(HasSubstr("Back to start")))));
    EXPECT_THAT(Hero().transform.Position(), Near(Checkpoint(0), 0.1f));
    EXPECT_EQ(stored.Get(), 0);
    EXPECT_EQ(storedObject.Get(), -1);
}

TEST_F(GooseCourseTest, TheCountdownRunsOutAlsoWhenTheInterfaceWasHiddenMeanwhile) {
    OpenAt(6);
    GoosedManager::Instance()->ActiveTxtGoBack();
    Player::Gui()->object.SetActive(false);
    game.Wait(1);
    Player::Gui()->object.SetActive(true);
    // With the second while hidden this makes 4.5 s, just past the end of the count. A count that
    // stood still while the interface was hidden would still be showing here.
    game.Wait(3.5);
    EXPECT_THAT(ui::VisibleTexts(), AllOf(Contains("0/15"), Not(Contains(HasSubstr("Back to start")))));
}

TEST_F(GooseCourseTest, ASkipThatIsPaidForDuringTheCountdownEndsIt) {
    OpenAt(6);
    GoosedManager::Instance()->ActiveTxtGoBack();
    game.Wait(1);
    GoosedManager::Instance()->player->SkipStage();
    // Goes on past the moment at which the countdown would have taken the hero to the start. It
    // has to stay at 7, one on from 6.
    game.Wait(4);
    EXPECT_THAT(ui::VisibleTexts(), AllOf(Contains("7/15"), Not(Contains(HasSubstr("Back to start")))));
}

TEST_F(GooseCourseTest, DecliningOnAnEarlierStageGoesOnFromThere) {
    OpenAt(12);
    DeclineAfterFallingOn(Checkpoint(3));
    EXPECT_EQ(stored.Get(), 3);
    EXPECT_FALSE(game.WaitUntil(IsOffered, 5));
    // Stops at any change, not just at 4, so that a leap back to the old progress or to the start
    // shows up in the next line.
    game.Autoplay(60, [] { return stored.Get() != 3; });
    EXPECT_EQ(stored.Get(), 4);
}

TEST_F(GooseCourseTest, TheYardHoldsWhoeverFliesAtItsFence) {
    OpenAt(0);
    game.Stick({-1, -1});
    game.Press("objSkill");
    // Holds the flight against the fence for the full 20 s; a height below -1 would mean that the
    // hero had got out of the yard.
    EXPECT_FALSE(game.WaitUntil([] { return Hero().transform.Position().y < -1; }, 20));
    game.Release("objSkill");
    game.Stick({});
    // The yard must not be a trap either: from wherever the hero ended up, the course can still be
    // taken up.
    game.Autoplay(60, [] { return stored.Get() == 1; });
    EXPECT_EQ(stored.Get(), 1);
}

TEST_F(GooseCourseTest, ABotThatDropsIntoTheYardIsRevivedOnce) {
    OpenAt(5);
    Character& bot = *GoosedManager::Instance()->poolBot.front()->character;
    bot.Revive(Checkpoint(0) - kForward * 12.0f, kNoRotation);
    int revivals = 0;
    // Added after the Revive above, so that only the game's own revivals are counted.
    bot.eventRevive.Add(&bot, [&] { ++revivals; });
    game.Wait(2);
    EXPECT_EQ(revivals, 1);
    EXPECT_GT(bot.transform.Position().y, Checkpoint(1).y);
    EXPECT_FALSE(IsOffered());
}

TEST_F(GooseCourseTest, BotsCrossEveryStage) {
    OpenAt(0, 20);
    std::map<const AI*, int> last;
    std::set<int> crossed;
    const auto watch = [&] {
        for (const Ref<AI>& bot : GoosedManager::Instance()->poolBot) {
            const int now = CheckpointOf(*bot->character);
            // A bot seen for the first time is entered with its present checkpoint, so before
            // equals now and nothing counts. Later, going from 4 to 5 alive adds stage 4, while a
            // leap from 4 to 6 adds none.
            const int before = std::exchange(last.try_emplace(bot.Get(), now).first->second, now);
            if (now == before + 1 && !bot->character->WasKilled()) crossed.insert(before);
        }
        // The stages are noted by the checkpoint they start from, 0 to 14, which makes 15.
        return crossed.size() == 15;
    };
    game.Autoplay(600, watch);
    // The player may be done before the bots are. The same sets are carried on, so stages crossed
    // during the autoplay still count.
    EXPECT_TRUE(game.WaitUntil(watch, 120)) << testing::PrintToString(crossed);
}

TEST(FarmyardTest, TheAutopilotCrossesEveryKindWithoutAMishap) {
    for (const char* kind : {"bales", "barn", "gate", "coops", "sunflowers", "nest"}) {
        // High enough for a miss to be the end of it.
        const std::string pieces = std::string(R"({"kind": "ladder", "gap": 0}, {"gap": 0.5, "kind": ")") + kind +
                                   R"("}, {"kind": "path", "gap": 0.5})";
        support::CourseFixture course({.pieces = pieces, .scene = kScene, .course = "Goosed"});
        bool hasClimbed = false;
        // Ends the run as a failure once the hero has been above 3 and is then below 1. The climb
        // is remembered, since the hero starts low and would otherwise count as dropped at once.
        const auto hasDropped = [&] {
            const float height = Hero().transform.Position().y;
            hasClimbed |= height > 3;
            return hasClimbed && height < 1;
        };
        EXPECT_TRUE(course.Autoplay(30, hasDropped).finished) << kind;
    }
}

TEST_F(GooseCourseTest, ThePrototypeHaulsTheBodyToWhatItsHeadBites) {
    OpenAt(1);
    auto& neck = Hero().object.Add<Goose_Character_Test>();
    neck.head = Hero().object.AddChild("Head", kUp);
    game.Frame();
    // The neck is aimed with points on the screen, so places in the world are projected through
    // the camera first.
    const auto onScreen = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); };
    const auto isFree = [] { return Hero().controller->stateCurrent() == CharacterKC::State::Default; };
    // At rest the head hangs on the hero again, at its old place, and the controller is back in
    // its default state.
    const auto expectHeadAtRest = [&] {
        EXPECT_TRUE(isFree());
        EXPECT_EQ(neck.head->Parent().Get(), &Hero().object);
        EXPECT_THAT(neck.head->transform.LocalPosition(), Near(kUp, 1e-4f));
    };

    const Vec3 floor = Checkpoint(1) + Hero().transform.Right() * 2.0f;
    neck.StartSneaking(onScreen(floor));
    EXPECT_THAT(neck.grapplePoint, Near(floor, 0.05f));
    EXPECT_FALSE(isFree());
    const Vec3 bite = neck.head->transform.Position();
    game.Wait(0.3);
    // The head stays where it bit, in world space, while the body is hauled towards it.
    EXPECT_THAT(neck.head->transform.Position(), Near(bite, 1e-4f));
    ASSERT_TRUE(game.WaitUntil(isFree, 2));
    EXPECT_THAT(Hero().transform.Position(), Near(floor + kUp, 0.6f));
    expectHeadAtRest();

    // Lets the hero come down from the haul, as the place noted next is used for the turn and for
    // the hop.
    game.Wait(1);
    const Vec3 stand = Hero().transform.Position();
    Character& bot = *GoosedManager::Instance()->poolBot.front()->character;
    bot.Revive(Checkpoint(1), kNoRotation);
    neck.AttackCharacter(onScreen(Checkpoint(1) + kUp * 0.6f));
    // The hero turns towards the bot, give or take 15 degrees, measured without height. No time
    // passes in between, so the head is back at rest within the call.
    EXPECT_LT(Angle(Hero().transform.Forward(), Flat(Checkpoint(1) - stand)), 15);
    expectHeadAtRest();

    // A miss is a hop.
    neck.StartSneaking(onScreen(Camera::Main()->transform.PointToWorld({0, 20, 5})));
    // Checked without a wait: the hero is one unit above where it stood, with the head at rest and
    // nothing grappled.
    EXPECT_THAT(Hero().transform.Position(), Near(stand + kUp, 0.05f));
    expectHeadAtRest();
}

}  // namespace
}  // namespace Game
