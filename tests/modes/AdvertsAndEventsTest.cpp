/*
 * Plays each mode against a local log server and judges it by the requests that arrive there.
 * Enter puts the game in the state of a returning player without rivals, and SentBy runs one
 * action between two drains of the server, so that its list holds just what that action led to.
 * ShowsAdvert turns an expected placement into a matcher over such a list. One suite skips and
 * dies in each of the courses; the other tests cover the bought way back and the fish popups.
 */
#include <gmock/gmock.h>

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/BotSpawner.h"
#include "Scripts/Logic/GameInit.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/UI/FishGrow/UiFish.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "drive/Driver.h"
#include "engine/services/Advert.h"
#include "support/LoopbackServer.h"

namespace Game {
namespace {

using namespace testing;

/// What the modes ask of the adverts and tell the log server, as that server sees it.
class AdvertsAndEventsTest : public Test {
protected:
    // The body runs before the members are destroyed, so the driver can still be asked for its
    // errors.
    ~AdvertsAndEventsTest() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    /// As on a later visit, and alone.
    void Enter(const std::string& scene) {
        // The stored values are set from the home scene, so that they are in place before the
        // course opens.
        game.Open("Home");
        DataManager::startGameFrogJump.Set(1);
        StoredInt{"START_GAME_GOOSED", 0}.Set(1);
        Zorvik::ZorvikSdk::State().timeFirstOpen -= 100;
        game.Open(scene);
        // A scene may have no spawner, hence the check. Bots that stand there already are switched
        // off one by one.
        if (const auto spawner = Scenes::FindFirst<BotSpawner>()) spawner->totalBot = 1000;
        for (const auto& bot : Scenes::FindAll<BotController>()) bot->object.SetActive(false);
    }
    /// The requests that follow from `action`, done at a time when an interstitial is due.
    std::vector<std::string> SentBy(const std::function<void()>& action) {
        game.Wait(45);
        support::AwaitReplies();
        // Drops what the opening of the scene and the long wait have sent. The replies are awaited
        // first, so that no late request slips into the list of the action.
        server.TakeRequests();
        action();
        // Long enough for the way back to run out.
        game.Wait(13);
        // Closes whatever the action left open before the last replies are awaited, so that
        // requests sent by the closing count too.
        game.Dismiss();
        support::AwaitReplies();
        return server.TakeRequests();
    }
    /// Empty for no advert at all.
    static Matcher<std::vector<std::string>> ShowsAdvert(const std::string& placement) {
        // The stricter of the two: one advert request of whatever placement fails it, while the
        // matcher below tolerates others beside the wanted one.
        if (placement.empty()) return Not(Contains(HasSubstr("log_ads")));
        return Contains(HasSubstr("placement=" + placement));
    }

    // Declared before the driver, whose preparation connects to it, and therefore also destroyed
    // after it.
    support::LogServer server;
    drive::Driver game{{.prepare = [this] { server.Connect(); }}};
};

struct Course {
    const char* scene;
    const char* event;
    /// What the event calls the checkpoint of the first skip.
    int number;
    // Empty where a new checkpoint must bring no advert.
    const char* checkpointAdvert;
    /// At the death, or on missing the way back.
    const char* deathAdvert;
};

// PrintToStringParamName builds the test names from this, so each scene may occur once and must
// consist of letters, digits and underscores.
void PrintTo(const Course& course, std::ostream* out) {
    *out << course.scene;
}

class InEachCourse : public AdvertsAndEventsTest, public WithParamInterface<Course> {};

INSTANTIATE_TEST_SUITE_P(
    Modes, InEachCourse,
    Values(Course{"MiniGame_FrogJump", "FrogJump_checkpoint", 1, "", "popupgoback_btnnothanks"},
           Course{"MiniGame_Goosed", "Goosed_checkpoint", 1, "", "popupgoback_btnnothanks"},
           Course{"MiniGame_GoosedTower", "GoosedTower_checkpoint", 1, "", "popupgoback_btnnothanks"},
           Course{"MiniGame_Deer", "DeerDadi_checkpoint", 1, "minigame_deerdadi_checkpoint", "deerdadi_die"},
           Course{"MiniGame_Monkey", "Monkey_checkpoint", 2, "minigame_monkey_checkpoint", "monkey_die"}),
    PrintToStringParamName());

// The order matters: the checkpoint adverts are switched off for the second skip and stay off for
// the death, whose advert must come all the same.
TEST_P(InEachCourse, ANewCheckpointIsLoggedOnceAndAdvertsComeWhereTheModeHasThem) {
    const Course& course = GetParam();
    const auto skip = [] { FindHook<IStageSkipper>()->SkipStage(); };
    // The equals sign pins the name to the start of a parameter's value.
    const auto event = HasSubstr(std::string("=") + course.event);
    Enter(course.scene);

    const auto sent = SentBy(skip);
    EXPECT_THAT(sent, Contains(event).Times(1));
    // Both parts must be in the same request, for example "index=_i2" beside the Monkey event.
    EXPECT_THAT(sent, Contains(AllOf(event, HasSubstr("index=_i" + std::to_string(course.number)))));
    EXPECT_THAT(sent, ShowsAdvert(course.checkpointAdvert));

    GameInit::Instance()->isShowInterCheckPoint = false;
    EXPECT_THAT(SentBy(skip), AllOf(Contains(event), ShowsAdvert("")));
    EXPECT_THAT(SentBy([] { Player::Instance()->character->Kill(); }), ShowsAdvert(course.deathAdvert));
}

TEST_F(AdvertsAndEventsTest, TheWayBackCanBeBoughtInItsLastMoment) {
    DataManager::currentIndexCheckpointFrogJump.Set(3);
    Enter("MiniGame_FrogJump");
    const auto buy = [&] {
        Player::Instance()->character->Kill();
        // The offer must still be open 9.8 s after the death. The advert is then watched to its
        // end, and half a second more, before its close button is pressed.
        game.Wait(9.8);
        game.Click("btnFree");
        game.Wait(FullScreenAdvert::kPlayTime + 0.5);
        game.Click("btnCloseAd");
    };
    // The placement arrives percent-encoded, with %20 for a space.
    EXPECT_THAT(SentBy(buy), ShowsAdvert("minigame_frogjump_%20backtohighest_checkpoint"));
    EXPECT_EQ(DataManager::currentIndexCheckpointFrogJump.Get(), 3);
}

TEST_F(AdvertsAndEventsTest, EachFishPopupHasItsPlacement) {
    Enter("MiniGame_Fish");
    for (const auto& [popup, button, placement] : {std::tuple("popupDoubleXp", "btnFree", "minigame_fish_double_xp"),
                                                   {"popupSheild", "btnFree", "minigame_fish_sheild_fish"},
                                                   {"popupStamina", "btnFree", "minigame_fish_update_next_fish"},
                                                   {"popupEvolve", "btnFree", "minigame_fish_update_next_fish"},
                                                   {"popupGiantMode", "btnFree", "minigame_fish_giant_fish"},
                                                   {"popupKeepFish", "btnFree", "minigame_fish_keep_fish"},
                                                   {"popupGiantMode", "btnClose", "popupgianmode_btnclose"},
                                                   {"popupLevelUp", "btnClose", "popuplevelup_btnclose"},
                                                   {"popupSheild", "btnClose", ""}}) {
        // Each round opens its popup directly in the same scene; the wait in SentBy makes an
        // interstitial due again.
        const auto press = [&] {
            UiFish::Open(*Scenes::FindObject(popup)->Get<BasePopup>());
            game.Wait(2);
            game.Click(button);
        };
        EXPECT_THAT(SentBy(press), ShowsAdvert(placement)) << popup << " " << button;
    }
}

}  // namespace
}  // namespace Game
