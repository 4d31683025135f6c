/*
 * Plays the spider course from a stored checkpoint and checks the tutorial, progress, adverts,
 * skips, deaths and bots. Most tests store the index and mark the game as started before opening
 * the scene, then let the autoplay, the buttons or the stick drive the player. Results are read
 * from the stored index, the texts on screen, the player's position and the requests caught by a
 * local log server. Adverts matter to the flow: one follows a checkpoint, and another must be
 * watched long enough before a skip counts.
 */
#include "Scripts/Data/DataManager.h"
#include "Scripts/Event/Events.h"
#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "Scripts/Logic/Player/GrappleClimb.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Zadera/Character_Zadera.h"
#include "Scripts/Logic/Zadera/ZaderaManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/Course.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace Game {
namespace {

using namespace support::course;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kScene = "MiniGame_Zadera";
// Here the index is shown as it is: 10 reads as 10/20, and 0 is the start.
const StoredInt& stored = DataManager::currentIndexCheckpointZadera;

class SpiderCourseTest : public testing::Test {
protected:
    void OpenAt(int checkpoint) {
        stored.Set(checkpoint);
        // Marks the course as already started. The tutorial test opens the scene without this, as
        // a first visit.
        DataManager::startGameZadera.Set(1);
        game.Open(kScene);
    }
    /// Watches the advert that is coming for that long, and closes it.
    void WatchAdvert(double seconds) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(game.WaitUntil([] { return ui::FindPressable("btnCloseAd").has_value(); }));
        game.Wait(seconds);
        game.Click("btnCloseAd");
        game.Wait(1);
    }

    support::CheckedDriver game;
};

TEST_F(SpiderCourseTest, TheTutorialComesOnceAndClosingItShootsNoWeb) {
    game.Open(kScene);
    EXPECT_EQ(stored.Get(), 0);
    game.Click("btnStart");
    // The click that closes the tutorial must not also count as a shot, so a whole second is
    // watched for a web.
    EXPECT_FALSE(game.WaitUntil([] { return Hero().object.Get<GrappleClimb>()->isGrappling; }, 1));

    // The tutorial must stay away after a restart too, so having seen it has to be kept in
    // storage.
    game.Restart();
    game.Open(kScene);
    EXPECT_FALSE(ui::FindPressable("btnStart"));
    EXPECT_THAT(ui::VisibleTexts(), Contains("0/20"));
}

TEST_F(SpiderCourseTest, ACheckpointIsStoredShownRatedAdvertisedAndLogged) {
    support::LogServer server;
    server.Connect();
    OpenAt(8);
    support::AwaitReplies();

    // Too early in the session for an interstitial.
    game.Autoplay(300, [] { return stored.Get() == 9; });
    // An advert would hold the game's time, so time that runs on for 3 s means that none came.
    EXPECT_FALSE(game.WaitUntil(Time::IsHeld, 3));
    Prefs::SetInt("MINIGAME_BACKHOME", 1);  // or the way home would use up the rating prompt
    game.Open("Home");
    // Lets enough of the session pass for the next checkpoint to bring an advert.
    game.Wait(120);
    game.Open(kScene);
    EXPECT_THAT(Hero().transform.Position(), support::Near(Checkpoint(9), 0.3f));

    game.Autoplay(300, [] { return stored.Get() == 10; });
    EXPECT_THAT(ui::VisibleTexts(), Contains("10/20"));
    WatchAdvert(1.5);
    EXPECT_TRUE(ui::FindPressable("btnStar5"));
    support::AwaitReplies();
    const std::vector<std::string> requests = server.TakeRequests();
    // The three parts must occur in one and the same request.
    EXPECT_THAT(requests, Contains(AllOf(HasSubstr("log_evt"), HasSubstr("Zadera_checkpoint"), HasSubstr("10"))));
    EXPECT_THAT(requests, Contains(HasSubstr("minigame_zadera_checkpoint")));
}

TEST_F(SpiderCourseTest, ASkipMovesOnOnlyWhenEarnedAndADeathReturnsThere) {
    OpenAt(3);
    game.Click("btnSkipStage");
    game.Wait(1);
    // The first button only opens the offer; this one starts the advert.
    game.Click("btnSkip");
    WatchAdvert(0.5);
    EXPECT_EQ(stored.Get(), 3);
    // The offer is still open after the advert that was cut short, so the skip can be tried again
    // directly.
    game.Click("btnSkip");
    WatchAdvert(3.5);
    EXPECT_EQ(stored.Get(), 4);

    game.Stick({-1, 0});
    ASSERT_TRUE(game.WaitUntil([] { return Hero().WasKilled(); }));
    game.Stick({});
    // Still dead after 0.9 s, alive at checkpoint 4 after 1.5 s: the return goes to the checkpoint
    // the skip led to.
    game.Wait(0.9);
    EXPECT_TRUE(Hero().WasKilled());
    game.Wait(0.6);
    EXPECT_THAT(Hero().transform.Position(), support::Near(Checkpoint(4), 0.5f));
}

TEST_F(SpiderCourseTest, AnAbsurdStoredIndexMeansTheNearestEnd) {
    for (const auto [index, checkpoint] : {std::pair{INT_MAX, 20}, {INT_MIN, 0}}) {
        OpenAt(index);
        EXPECT_THAT(Hero().transform.Position(), support::Near(Checkpoint(checkpoint), 0.3f));
        EXPECT_THAT(ui::VisibleTexts(), Contains(fmt::format("{}/20", checkpoint)));
        game.Wait(20);
    }
}

TEST_F(SpiderCourseTest, SevenBotsComeRunPastCheckpointsAndStayNearThePlayer) {
    OpenAt(6);
    // A bot that is put back lands on a checkpoint too, so count only those that enter the one after their last.
    std::map<const Character*, int> lastEntered;
    int passes = 0;
    EventBus<Event_Zadera_Checkpoint>::Subscribe(App::Current(), [&](const Event_Zadera_Checkpoint& event) {
        // Stores the new index and hands back the one before; a character not seen yet counts as
        // having been at 0. A bot whose last was 7 and that now enters 8 makes a pass, while 7
        // again or 9 does not.
        const int last = std::exchange(lastEntered[event.character.Get()], event.checkpoint->index);
        // A bot put back appears close to the middle of the checkpoint, whereas one that runs in
        // touches it further out.
        const bool cameOnFoot =
            Length(Flat(event.character->transform.Position() - event.checkpoint->transform.Position())) > 3;
        if (!event.character->isPlayer && cameOnFoot && event.checkpoint->index == last + 1) ++passes;
    });
    game.Wait(120);

    EXPECT_GE(passes, 10);
    const auto& bots = ZaderaManager::Instance()->poolBot;
    EXPECT_EQ(bots.size(), 7);
    for (const Ref<AI>& bot : bots) {
        // Positive when the bot is ahead of the player. With 6 stored, the bots may be between
        // checkpoints 3 and 10.
        const int lead = bot->character->object.Get<Character_Zadera>()->checkpointCurrent()->index - stored.Get();
        EXPECT_THAT(lead, AllOf(testing::Ge(-3), testing::Le(4)));
    }
}

}  // namespace
}  // namespace Game
