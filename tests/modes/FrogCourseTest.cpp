/*
 * Plays the frog course through a driver that opens the scene, lets game time pass, presses
 * buttons and can play by itself, then checks what the player would meet. Most tests begin with
 * Resume, which stores a checkpoint before the scene opens; the two about the first start open the
 * scene themselves. The offer to go back is brought up by dropping the hero from a height or
 * killing it, and the outcome is read from the hero's position and the stored progress.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/FrogJump/Character_FrogJump.h"
#include "Scripts/Logic/FrogJump/FrogJumpManager.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/FrogJump/UiFrogJump.h"
#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"
#include "Scripts/Logic/UI/UiHoldJump.h"
#include "content/course/Route.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/Course.h"

namespace Game {
namespace {

using namespace support::course;

constexpr const char* kScene = "MiniGame_FrogJump";
// Index of the last checkpoint. Counting starts at 0, so it is also the number of stages to cross.
constexpr int kLast = 15;

class FrogCourseTest : public testing::Test {
protected:
    /// As on a later visit, with that much progress stored.
    void Resume(int checkpoint, bool withBots = false) {
        game.Frame();
        // Stored before the scene opens, so that it starts up as on a later visit, without the
        // flight and the tutorial.
        DataManager::startGameFrogJump.Set(1);
        DataManager::interEnabled.Set(0);
        progress.Set(checkpoint);
        game.Open(kScene);
        if (!withBots) SendBotsAway();
        game.Wait(1);
        game.Dismiss();
    }

    void DropFrom(Vec3 point) {
        Hero().Revive(point, kNoRotation);
        ASSERT_TRUE(game.WaitUntil(IsOffered, 2));
    }

    static FrogJumpManager& Manager() { return *FrogJumpManager::Instance(); }
    // Only a living hero less than 0.5 from the checkpoint counts, not a body that lies dead
    // there.
    static bool IsAt(int index) {
        return !Hero().WasKilled() && Distance(Hero().transform.Position(), Checkpoint(index)) < 0.5f;
    }

    const StoredInt& progress = DataManager::currentIndexCheckpointFrogJump;
    support::CheckedDriver game;
};

TEST_F(FrogCourseTest, OnlyTheFirstStartFliesTheCameraAndThenOpensTheTutorial) {
    const auto isTeaching = [] { return Manager().uiFrogJump->popupTutorial->object.IsActive(); };
    game.Open(kScene);
    EXPECT_FALSE(Player::Gui()->object.IsActive());
    EXPECT_GT(Camera::Main()->transform.Position().y, Checkpoint(kLast).y);
    EXPECT_TRUE(game.WaitUntil(isTeaching, 15));
    EXPECT_EQ(progress.Get(), 0);

    game.Restart();
    game.Open(kScene);
    EXPECT_TRUE(Player::Gui()->object.IsActive());
    // Passing takes the full 15 s, the same time in which the first start had to show it.
    EXPECT_FALSE(game.WaitUntil(isTeaching, 15));
}

TEST_F(FrogCourseTest, TheTutorialAfterTheFlightWaitsForTheOfferThatIsUp) {
    const auto can = [](std::string_view button) { return ui::FindPressable(button).has_value(); };
    // Not through Resume, which would mark the first start as done and so leave out the flight.
    game.Open(kScene);
    DataManager::interEnabled.Set(0);
    SendBotsAway();
    Hero().Kill();
    ASSERT_TRUE(game.WaitUntil([&] { return can("btnFree"); }, 20)) << "the offer comes once the flight is over";
    game.Wait(3);
    EXPECT_FALSE(can("btnStart")) << "the tutorial came over the offer";
    EXPECT_TRUE(can("btnNoThanks"));
    game.Click("btnNoThanks");
    EXPECT_TRUE(game.WaitUntil([&] { return can("btnStart"); }, 2)) << "the tutorial comes once the offer is answered";
    EXPECT_FALSE(IsOffered());
}

TEST_F(FrogCourseTest, TheEndingKeepsItsCameraResetsTheProgressAndLeadsHome) {
    Resume(99, true);
    game.Autoplay(60, [] { return Manager().frog->IsActive(); });
    EXPECT_FALSE(Player::Instance()->object.IsActive());
    // The prince takes the frog's place about two seconds after the frog shows: not yet at 1.8 s,
    // but by 2.2 s.
    game.Wait(1.8);
    EXPECT_FALSE(Manager().prince->IsActive());
    game.Wait(0.4);
    EXPECT_TRUE(Manager().prince->IsActive());
    EXPECT_FALSE(Manager().frog->IsActive());
    EXPECT_EQ(progress.Get(), 99);

    game.Wait(20);
    // The reset comes later than the prince, and goes to -1 rather than to checkpoint 0.
    EXPECT_EQ(progress.Get(), -1);
    EXPECT_FALSE(Hero().object.IsActive());
    EXPECT_EQ(Camera::Main(), Manager().camEnding->Get<Camera>());
    game.Click("btnLeave");
    EXPECT_TRUE(game.WaitUntil([] { return Scenes::Active().name == "Home"; }));
}

TEST_F(FrogCourseTest, TheStartAreaOrTheWaterLiesUnderEveryPoint) {
    Resume(0);
    for (const content::RouteStep& step : Scenes::FindFirst<content::Route>()->steps) {
        // Five rays for each step: one at its spot and one 15 away on each of four sides, as a
        // fall seldom ends right below.
        for (const Vec3 drift : {kZero, kRight, -kRight, kForward, -kForward}) {
            const Vec3 from = step.spot->Position() + drift * 15.0f + kUp;
            const auto endsAFall = [](const RaycastHit& hit) {
                const SceneObject& object = hit.collider->object;
                return object.tag == "Kill" || (object.layer == Layer::Default && object.Parent()->tag == "Stage0");
            };
            // All hits are taken, not just the nearest, since a floor of the course may lie above
            // the water or the start area.
            const auto below = Physics::RaycastAll(from, kDown, 100, LayerMask::All(), Triggers::Include);
            ASSERT_TRUE(std::ranges::any_of(below, endsAFall)) << step.spot->object.name;
        }
    }
}

TEST_F(FrogCourseTest, DecliningOnTheMeadowReturnsToTheStartAndOnAnEarlierStageStaysThere) {
    Resume(12);
    DropFrom(Checkpoint(5) + kUp * 11.0f);
    game.Wait(2);
    game.Click("btnNoThanks");
    game.Wait(1);
    EXPECT_FALSE(game.WaitUntil(IsOffered, 2));
    EXPECT_TRUE(IsAt(5));
    // The decline lowers the stored 12 to 5, the checkpoint the hero was dropped on.
    EXPECT_EQ(progress.Get(), 5);

    DropFrom({-8, 11, 3});
    game.Wait(2);
    game.Click("btnNoThanks");
    game.Wait(1);
    EXPECT_TRUE(IsAt(0));
    EXPECT_EQ(progress.Get(), 0);
}

TEST_F(FrogCourseTest, ADeathWhileTheOfferClosesBringsItBack) {
    Resume(12);
    DropFrom({-30, 40, 0});
    game.Wait(1);
    game.Click("btnClose");
    // Single frames keep the death inside the closing of the popup; a longer wait would let it go
    // first, and the check below would fail.
    game.Frame();
    Hero().Kill();
    game.Frame();
    ASSERT_TRUE(Scenes::FindFirst<PopupGoBack>()) << "still closing";
    game.Wait(3);
    game.Click("btnNoThanks");
    game.Wait(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(IsAt(0));
}

TEST_F(FrogCourseTest, TheCountdownMovesTheBodyToTheStartAndKeepsTheProgress) {
    Resume(3);
    Manager().uiFrogJump->ActiveTxtGoBack();
    // The count shows each number from 3 to 0 for a second, so 3.5 s falls into the last one,
    // before the body is moved at about 4 s.
    game.Wait(3.5);
    EXPECT_EQ(Manager().uiFrogJump->txtGoBack->text, "Back to start in 0s");
    EXPECT_TRUE(IsAt(3));
    game.Wait(1);
    EXPECT_TRUE(IsAt(0));
    EXPECT_EQ(progress.Get(), 3);
}

TEST_F(FrogCourseTest, BotsCrossEveryStageOnTheirOwn) {
    Resume(0, true);
    std::set<int> reached;
    std::map<const AI*, int> last;
    const auto note = [&] {
        for (const Ref<AI>& bot : Manager().poolBot) {
            const int now = bot->character->object.Get<CourseCompanion>()->checkpointCurrent()->index;
            // A bot that is put down stands in the middle; one that arrives is at the rim.
            const bool walkedIn =
                Length(Flat(bot->BodyPosition() - Checkpoint(now))) > 2 && !bot->character->WasKilled();
            // The exchange stands first so that it runs for every bot in every frame, whatever
            // walkedIn says. A bot last seen at 3 and now at 4, 2.5 from the middle, adds 4; one
            // put down in the middle of 4 does not.
            if (std::exchange(last[bot.Get()], now) == now - 1 && walkedIn) reached.insert(now);
        }
        // Never ends the run early: it only collects while the player is played on.
        return false;
    };
    game.Autoplay(600, note);
    EXPECT_THAT(reached, testing::SizeIs(kLast));
}

TEST_F(FrogCourseTest, ThePlainJumpReachesThePrincessToo) {
    Resume(0);
    Manager().useHoldJump = false;
    // The scene was set up with its own setting when it opened, so it is set up again to take the
    // change.
    Manager().SetUp();
    EXPECT_FALSE(Player::Gui()->uiHoldJump->object.IsActive());
    EXPECT_TRUE(game.Autoplay(600).finished) << game.State();
}

}  // namespace
}  // namespace Game
