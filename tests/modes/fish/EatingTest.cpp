/*
 * Checks who eats whom in the reef and what follows: experience, levels, the return of an eaten
 * bot and the chase. The fixture's Feed puts a bot in the player's detection volume, Ambush puts
 * one behind the player within its bite ray, and Serve sets the gap between two fish directly.
 * Bots come from Place with their swimming locked, so a test that needs movement unlocks it first.
 * The waits are tuned to the game's timers, and the short waits inside the helpers count towards
 * them.
 */
#include "Scripts/Logic/FishGrow/AiFishFollowWaypoint.h"
#include "modes/fish/FishFixture.h"

namespace fish_test {

TEST_F(Reef, TheDetectionVolumeEatsEqualAndSmallerFishAndInGiantModeAny) {
    EnterAlone(10);
    // The giant row comes last because nothing in the loop ends giant mode, and it would let the
    // player eat the level 11 bot as well.
    for (const auto& [level, giant, eaten] : {std::tuple(9, false, true), std::tuple(10, false, true),
                                              std::tuple(11, false, false), std::tuple(14, true, true)}) {
        const int before = Experience();
        if (giant) FishPlayer::Instance()->GaintFish();
        FishAi& bot = Feed(level);
        EXPECT_EQ(bot.character->isBeAttack, eaten) << level;
        EXPECT_EQ(Experience() - before, eaten ? Row(level).expGet : 0) << level;
        // Clears the volume, so that a bot left uneaten is not still there when the next one is
        // measured.
        bot.object.SetActive(false);
    }
    // Holds as long as the catches together stay short of level 10's bar, since a level gained
    // would take that amount off.
    EXPECT_FLOAT_EQ(Ui().progressBar->_image->fillAmount, float(Experience()) / float(Row(10).expToNextLevel));
}

TEST_F(Reef, ThePlayersRayEarnsNothingAndIgnoresGiantMode) {
    EnterAlone(5);
    // Without the detection volume the bite ray alone is left to eat, and Serve's gap of 0.1 is
    // within its reach.
    Me()._boxDetector = nullptr;
    Me().isGaint = true;
    for (const int level : {5, 6}) {
        FishCharacter& bot = *Place(level, kUp * 9.0f).character;
        Serve(bot, Me(), 0.1f);
        game.Wait(0.1);
        EXPECT_EQ(bot.isBeAttack, level == 5);
    }
    EXPECT_EQ(Experience(), 0);
}

// Three ambushes on a level 5 player: level 4 is too small, level 8 meets the shield, and level 8
// without the shield eats even a giant. The eater then rises from 8 to 9.
TEST_F(Reef, ABotsRayEatsThePlayerUnlessItIsSmallerOrThePlayerShielded) {
    EnterAlone(5);
    Ambush(4);
    Me().movement->isSheild = true;
    Ambush(8);
    EXPECT_FALSE(Me().isBeAttack);
    EXPECT_TRUE(Me().hasBotChase) << "the shield does not keep a bot from chasing";

    Me().movement->isSheild = false;
    Me().isGaint = true;
    const FishAi& eater = Ambush(8);
    EXPECT_TRUE(Me().isBeAttack);
    EXPECT_FALSE(Me().hasBotChase);
    EXPECT_EQ(eater.character->Level(), 9);
    EXPECT_EQ(eater.txtLv->text, "LV.9");
}

// Starts with far more experience than the first bar needs. A catch still raises the level by one,
// takes off that level's bar and leaves the remainder for the next catch.
TEST_F(Reef, OneCatchGainsOneLevelAndCarriesTheRestOver) {
    EnterAlone(1, 500);
    Feed(1);
    EXPECT_EQ(Me().Level(), 2);
    EXPECT_EQ(Experience(), 500 + Row(1).expGet - Row(1).expToNextLevel);
    Feed(1);
    game.Wait(0.5);
    EXPECT_TRUE(Says("You get to Level 3")) << "the open notice follows";
    // Sprites count from zero, so index 3 is the fish of level 4, the one after level 3.
    EXPECT_EQ(Ui().iconNextFish->sprite, Manager().fishSprites[3]);
    EXPECT_TRUE(Me().hasBotChase);
    game.Click("btnClose");
    EXPECT_FALSE(Me().hasBotChase);
}

TEST_F(Reef, GrowingStopsAtTheLastLevelWhoseBarIsFullWithNoFishToCome) {
    EnterAlone(23, 100000);
    Feed(20);
    EXPECT_FALSE(Ui().popupLevelUp->isShowing);
    Take(*Ui().popupEvolve);
    EXPECT_EQ(DataFish::currenLevel.Get(), 23);
    EXPECT_EQ(Ui().progressBar->_image->fillAmount, 1);
    EXPECT_TRUE(Says("Top level!"));
    EXPECT_FALSE(Says(std::to_string(Experience()))) << "experience past the bar";
    EXPECT_TRUE(Says("Top fish"));
    EXPECT_FALSE(Says("Next"));

    DataFish::currenLevel.Set(22);
    DataFish::currenExp.Set(30);
    // No frame runs after the two setters, so the texts must follow the stored values at once.
    EXPECT_TRUE(Says("30") && Says("Next") && !Says("Top fish")) << "one below the top";
}

TEST_F(Reef, AnEatenBotStaysHiddenThroughANewSkinAndComesBackElsewhereAfterTwoSeconds) {
    EnterAlone(5);
    FishAi& bot = Feed(3);
    // Two level changes while hidden must neither show the bot early nor leave a second skin
    // behind, which the count of one below includes inactive skins to catch.
    bot.SetLevel(2);
    bot.SetLevel(4);
    // Feed has already waited 0.1, so this checks at about 1.9 seconds and the next wait at about
    // 2.1, on either side of the two seconds.
    game.Wait(1.8);
    EXPECT_FALSE(bot.object.GetInChildren<FishCharacterSkin>());
    EXPECT_FALSE(bot.txtLv->IsRunning());
    game.Wait(0.2);
    EXPECT_THAT(bot.object.GetAllInChildren<FishCharacterSkin>(Inactive::Include), SizeIs(1));
    EXPECT_TRUE(bot.txtLv->IsRunning() && bot.character->movement->Capsule->IsRunning());
    EXPECT_GT(Distance(bot.BodyPosition(), Me().transform.Position()), 10);
}

TEST_F(Reef, OneBotAtATimeChasesForFiveSecondsAndThenGoesBackToItsRounds) {
    using State = AiFishFollowWaypoint::State;
    EnterAlone(1);
    // The shield lets the chase run its full time, as the player would otherwise be eaten on
    // contact.
    Me().movement->isSheild = true;
    FishAi& first = Place(4, kRight * 4.5f, -kRight);
    // A head start, so that the first bot has taken the chase before the second one sees the
    // player.
    game.Wait(0.05);
    FishAi& second = Place(4, kRight * -4.5f, kRight);
    game.Wait(0.3);
    first.character->movement->UnLockControl();
    // 0.05 + 0.3 + 4.4 makes 4.75 seconds, just short of five. The 0.4 further down passes the
    // limit.
    game.Wait(4.4);
    EXPECT_EQ(first.aiFishFollowWaypoint->stateCurrent, State::ChasePlayer);
    EXPECT_EQ(second.aiFishFollowWaypoint->stateCurrent, State::Default);
    EXPECT_LT(Distance(first.BodyPosition(), Me().transform.Position()), 2);

    // Removed so that it cannot take over the chase, which would keep hasBotChase raised.
    second.object.SetActive(false);
    game.Wait(0.4);
    EXPECT_EQ(first.aiFishFollowWaypoint->stateCurrent, State::Default);
    EXPECT_FALSE(Me().hasBotChase);
    EXPECT_TRUE(first.aiFishFollowWaypoint->_waypoint->IsReached(first.positionGoal()));
}

TEST_F(Reef, ABotWithNowhereToLookKeepsItsHeading) {
    EnterAlone(1);
    FishAi& bot = Place(1, {0, 6, 30}, kRight);
    // With its AI off nothing gives the bot a goal, while its movement still runs and must not
    // turn it.
    bot.SetEnabled(false);
    bot.character->movement->UnLockControl();
    game.Wait(0.5);
    EXPECT_THAT(bot.character->transform.Forward(), support::Near(kRight));
}

TEST_F(Reef, ABotThatOutgrowsTheLastSkinWearsWhatItsLabelSaysAndSwimsOn) {
    EnterAlone(1);
    FishAi& bot = Place(23, {0, 6, 30});
    FishAi& victim = Place(2, {9, 6, 30});
    Serve(*victim.character, *bot.character, 0.1f);
    game.Wait(0.1);
    ASSERT_TRUE(victim.character->isBeAttack);
    // Compared through the same function that words a level, so the test does not fix the text for
    // a fish beyond the last skin.
    EXPECT_EQ(bot.txtLv->text, FishLevelText(bot.character->Level()));
    bot.character->movement->UnLockControl();
    game.Wait(0.2);
    EXPECT_GT(Length(bot.character->movement->Rb().Velocity()), 1);
}

}  // namespace fish_test
