/*
 * Tests the offers that trade an advert for a reward: boosts, evolution, item points and the
 * rescue of an eaten fish. Take opens an offer and accepts it, while Accept presses the advert
 * button of an offer already open and can close the advert early, which must pay nothing. Accept
 * returns after the game's time is no longer held, so the durations here are measured from about
 * the moment of the reward.
 */
#include <set>

#include "Scripts/Logic/FishGrow/ItemMapFish.h"
#include "modes/fish/FishFixture.h"

namespace fish_test {

TEST_F(Reef, EachBoostBeginsWithItsRewardAndEndsOnTime) {
    EnterAlone(10);
    // Read before any boost, as the stamina check compares against the normal speed.
    const float speed = Me().movement->maxSpeed;
    struct Boost {
        const char* popup;
        double seconds;
        /// Its rule and its look.
        std::function<std::pair<bool, bool>()> signs;
    };
    const Boost boosts[] = {
        {"popupDoubleXp", 30, [] { return std::pair(Manager().doubleXp == 2, Manager().vfx_DoubleXp->IsActive()); }},
        {"popupSheild", 30, [] { return std::pair(Me().movement->isSheild, Manager().vfx_Sheild->IsActive()); }},
        {"popupGiantMode", 30, [] { return std::pair(Me().isGaint, Me().transform.Scale().x > 1.4f); }},
        {"popupStamina", 60,
         [=] { return std::pair(Me().movement->maxSpeed != speed, Manager().vfx_SpeedUp->IsActive()); }},
    };
    for (const Boost& boost : boosts) {
        SCOPED_TRACE(boost.popup);
        BasePopup& popup = *Scenes::FindObject(boost.popup)->Get<BasePopup>();
        UiFish::Open(popup);
        Accept(false);
        // Leaves time for a reward that comes late to show itself.
        game.Wait(3);
        EXPECT_THAT(boost.signs(), Pair(false, false)) << "an advert cut short pays nothing";
        Take(popup);
        // Checks one second before the end and then 0.2 seconds after it, so a 30 second boost is
        // seen on at 29 and off at 30.2.
        game.Wait(boost.seconds - 1);
        EXPECT_THAT(boost.signs(), Pair(true, true));
        game.Wait(1.2);
        EXPECT_THAT(boost.signs(), Pair(false, false));
    }
}

/// The lower-case words of a text.
std::set<std::string> WordsOf(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise never reach the set. Other
    // characters than letters split words, so "Get 2x XP!" gives get, x and xp.
    for (const char c : std::string(text) + ' ') {
        // The cast is needed because a negative char is undefined behaviour for these functions.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.insert(std::exchange(word, {}));
        }
    }
    return words;
}

// The advert's button names what the offer itself says it grants, by a word of its title or its text, and no two
// offers' buttons say the same.
TEST_F(Reef, EachOfferSaysWhatTheAdvertBuys) {
    EnterAlone(10);
    std::set<std::string> actions;
    for (const char* name :
         {"popupDoubleXp", "popupSheild", "popupGiantMode", "popupStamina", "popupEvolve", "popupKeepFish"}) {
        SCOPED_TRACE(name);
        BasePopup& popup = *Scenes::FindObject(name)->Get<BasePopup>();
        UiFish::Open(popup);
        game.Wait(0.5);
        const auto button = ui::FindPressable("btnFree");
        ASSERT_TRUE(button);
        std::vector<std::string> onButton;
        for (const Ref<Label>& label : button->object->GetAllInChildren<Label>()) onButton.push_back(label->text);
        // The button must carry the "Ad" mark and one action text, in either order. The lines
        // below rely on there being exactly two.
        ASSERT_THAT(onButton, UnorderedElementsAre("Ad", _));
        const std::string action = onButton[0] == "Ad" ? onButton[1] : onButton[0];
        std::set<std::string> offered;
        for (const Ref<Label>& label : popup.object.GetAllInChildren<Label>()) {
            // Leaves out the button's own labels, or the action would match itself.
            if (!label->object.IsWithin(*button->object)) offered.merge(WordsOf(label->text));
        }
        std::vector<std::string> shared;
        // Both inputs must be sorted, which std::set provides.
        std::ranges::set_intersection(WordsOf(action), offered, std::back_inserter(shared));
        EXPECT_THAT(shared, Not(IsEmpty())) << action;
        EXPECT_TRUE(actions.insert(action).second) << action << " is on another offer too";
        // Hidden before the next offer opens, so that the search for btnFree finds that offer's
        // button.
        popup.object.SetActive(false);
    }
}

TEST_F(Reef, EvolvingKeepsTheExperienceAndDoubleExperienceDoublesACatch) {
    EnterAlone(5, 40);
    Take(*Ui().popupEvolve);
    EXPECT_EQ(Me().Level(), 6);
    EXPECT_EQ(Manager().curentLevelData.level, 6);
    EXPECT_FALSE(Ui().popupLevelUp->isShowing);
    Take(*Ui().popupDoubleXp);
    Feed(2);
    // The 40 survives the evolution and the catch adds twice its gain. The sum has to stay below
    // level 6's bar, or a level gained would take that amount off.
    EXPECT_EQ(Experience(), 40 + 2 * Row(2).expGet);
}

TEST_F(Reef, TheGiantButtonOpensAnOfferWhoseCloseButtonComesLate) {
    EnterAlone(1);
    game.Click("btnGiant");
    game.Wait(0.8);
    // The close button must be absent after 0.8 seconds and there by 1.4.
    EXPECT_FALSE(ui::FindPressable("btnClose"));
    game.Wait(0.6);
    game.Click("btnClose");
    EXPECT_FALSE(Scenes::FindFirst<PopupGiantMode>()->isShowing);
}

struct ItemPoints : Reef {
    // EnterAlone switches the item points off, so the search includes inactive objects and
    // switches them on again. Calling it twice does no harm.
    ItemPonitManager& Points() {
        auto& points = *Scenes::FindFirst<ItemPonitManager>(Inactive::Include);
        points.object.SetActive(true);
        return points;
    }
    /// The offers that a number of visits to one item point bring up.
    std::set<std::string> Visit(int visits) {
        ItemPonitManager& points = Points();
        std::set<std::string> offered;
        for (int visit = 0; visit < visits; ++visit) {
            // Looked up anew on every visit, since the active points change with time.
            Me().ForceTeleport(points.itemActive[0]->transform.Position());
            game.Wait(0.5);
            EXPECT_TRUE(ui::FindPressable("btnFree"));
            if (const auto offer = Scenes::FindFirst<FishOffer>()) offered.insert(offer->object.name);
            Me().ForceTeleport(content::fish::kStartPoint);
            game.Wait(0.05);
            // Leaving the point must take its offer away again, which also clears the screen for
            // the next visit.
            EXPECT_FALSE(Scenes::FindFirst<FishOffer>());
        }
        return offered;
    }
};

TEST_F(ItemPoints, ShowAnOfferWhileThePlayerIsInOne) {
    EnterAlone(1);
    // Visit returns a set, so repeats merge and the names come in alphabetical order. Twenty-four
    // visits give the four offers ample chance to turn up.
    EXPECT_THAT(Visit(24), ElementsAre("popupDoubleXp", "popupEvolve", "popupSheild", "popupStamina"));

    ItemPonitManager& points = Points();

    // A copy, since a reference would follow the change that is being tested.
    const auto before = points.itemActive;
    game.Wait(30);
    EXPECT_NE(points.itemActive, before);
    EXPECT_THAT(Scenes::FindAll<ItemMapFish>(), SizeIs(4));
    // Asking for more points than there are places must stop at the number of places.
    points.amountActive = 100;
    points.ActiveItem();
    EXPECT_THAT(Scenes::FindAll<ItemMapFish>(), SizeIs(content::fish::ItemPlaces().size()));
}

TEST_F(ItemPoints, NeverOfferTheBiggestFishToEvolve) {
    EnterAlone(23);
    EXPECT_THAT(Visit(24), ElementsAre("popupDoubleXp", "popupSheild", "popupStamina"));
}

// Starts with the player already eaten and the rescue offer open. The fish is first moved off the
// start point, so that its return there can be noticed.
struct Eaten : Reef {
    Eaten() {
        EnterAlone(8, 70);
        Me().ForceTeleport({0, 5, 0});
        Ambush(12);
    }

    void ExpectBackAtTheStart(int level, int experience) {
        // Longer than the countdown, which must have ended with the offer.
        game.Wait(11);
        EXPECT_FALSE(Me().isBeAttack);
        EXPECT_FALSE(Ui().popupKeepFish->IsRunning());
        EXPECT_THAT(Me().transform.Position(), support::Near(content::fish::kStartPoint));
        EXPECT_EQ(Me().Level(), level);
        EXPECT_EQ(DataFish::currenLevel.Get(), level);
        EXPECT_EQ(Experience(), experience);
        // The bots must be levelled anew around the player's level, also when that has dropped to
        // 1.
        EXPECT_NEAR(Manager().aiList[0]->character->Level(), level, 2);
    }
};

TEST_F(Eaten, TheRewardKeepsTheFish) {
    Accept();
    ExpectBackAtTheStart(8, 70);
}

TEST_F(Eaten, AnAdvertCutShortLosesIt) {
    Accept(false);
    ExpectBackAtTheStart(1, 0);
}

TEST_F(Eaten, ClosingLosesIt) {
    // The close button is still missing at 1.3 seconds and has come by 1.8.
    game.Wait(1.3);
    EXPECT_FALSE(ui::FindPressable("btnClose"));
    game.Wait(0.5);
    game.Click("btnClose");
    ExpectBackAtTheStart(1, 0);
}

TEST_F(Eaten, TheCountdownLosesItAfterTenSeconds) {
    game.Wait(0.5);
    EXPECT_TRUE(Says("10"));
    // The number rounds up: about 9.5 seconds left read "10", and about half a second left reads
    // "1" with the ring at 0.5 / 10 = 0.05.
    game.Wait(9);
    EXPECT_TRUE(Says("1"));
    EXPECT_TRUE(Me().isBeAttack);
    EXPECT_NEAR(Ui().popupKeepFish->imgFill->fillAmount, 0.05f, 0.01f);
    game.Wait(0.6);
    EXPECT_FALSE(Me().isBeAttack);
    ExpectBackAtTheStart(1, 0);
}

TEST_F(Eaten, AgainWhileTheOfferIsStillClosingOpensItAfresh) {
    Accept();
    // Makes sure that the closing is still under way, as the case would otherwise go untested.
    ASSERT_TRUE(Ui().popupKeepFish->IsRunning());
    Ambush(12);
    game.Wait(0.6);
    // A fresh count shows that the second offer did not inherit the state of the first.
    EXPECT_TRUE(Says("10"));
    Accept();
    ExpectBackAtTheStart(8, 70);
}

}  // namespace fish_test
