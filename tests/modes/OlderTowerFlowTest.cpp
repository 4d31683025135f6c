/*
 * Tests three parts of the tower on their own: the master that flies the camera and revives the
 * player, the offer of a revival with its countdown, and the wall. The scenery is built by hand,
 * with simple positions and times from which the expected results can be worked out. For the
 * master, tests call its event handlers directly or let the yard run, then look at where the
 * player stands. The offer is driven through its buttons and an advert, and the wall needs only
 * objects in a bare app.
 */
#include "Scripts/Data/DataTowerOfHell.h"
#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Checkpoint.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Helper.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Master.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Revive.h"
#include "drive/Driver.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Query.h"
#include "engine/ui/Widgets.h"
#include "support/Playground.h"

namespace Game {
namespace {

using support::Near;

/// The player in a bare yard, with a cellar 20 m down beside it.
class TowerMasterTest : public testing::Test {
protected:
    static constexpr Vec3 kStart{3, 0, 3}, kCellar{300, -20, 0};

    // Builds the yard with three checkpoints, index 0 to 2, at z 10, 20 and 30. The flight points
    // are optional and become the camera's path; the default leaves that path empty.
    void Open(const std::vector<Vec3>& flight = {}) {
        yard.Open(Mode::Other, [&] {
            support::Playground::Floor();
            support::Playground::Box(kCellar - Vec3(5, 1, 5), kCellar + Vec3(5, 0, 5));
            SceneObject& root = SceneObject::Create("Tower");
            auto& floors = root.Add<TowerOfHell_Floor_Manager>();
            for (const float z : {10, 20, 30}) {
                floors.checkpoints.emplace_back(root.AddChild("Checkpoint", {0, 0, z}).Add<TowerOfHell_Checkpoint>());
            }
            master = root.Add<TowerOfHell_Master>();
            master->_playerStartPoint = root.AddChild("Start", kStart).transform;
            for (const Vec3 point : flight) master->pathPoints.emplace_back(root.AddChild("Path", point).transform);
        });
    }

    support::Playground yard;
    Ref<TowerOfHell_Master> master;
};

TEST_F(TowerMasterTest, ItFliesTheCameraAndThenGivesTheScreenBack) {
    Open({{0, 9, 0}, {0, 9, 9}, {9, 9, 9}});
    // The player's controls are hidden during the flight and must be back within 5 s.
    EXPECT_FALSE(Player::Gui()->object.IsActive());
    EXPECT_TRUE(yard.RunUntil([] { return Player::Gui()->object.IsActive(); }, 5));
}

TEST_F(TowerMasterTest, SkipsAndRevivalsFollowItsOwnProgress) {
    Open();
    EXPECT_EQ(TowerOfHell_Helper::GetProgress(), 0);
    master->Revive_EventRevive(true);
    // Without any progress an earned revival leads to the first checkpoint, one unit above it.
    EXPECT_THAT(yard.Position(), Near({0, 1, 10}));

    DataTowerOfHell::checkpointIndex().SetValue(1);
    EXPECT_FLOAT_EQ(TowerOfHell_Helper::GetProgress(), 0.2f);
    // Index 1 is the checkpoint at z 20, so the skip leads to z 30. Declining a revival straight
    // afterwards must not take the player away from there.
    master->GUI_EventSkip();
    master->Revive_EventRevive(false);
    EXPECT_THAT(yard.Position(), Near({0, 1, 30}));

    yard.Hero().Kill();
    master->StaticBus_Player_Die(Event_Player_Die(yard.Hero()));
    // 1.9 s still dead and 0.2 s later back at the start enclose a delay of two seconds. The
    // progress stored above does not change where this ends.
    yard.Run(1.9);
    EXPECT_TRUE(yard.Hero().WasKilled());
    yard.Run(0.2);
    EXPECT_THAT(yard.Position(), Near(kStart, 0.05f));
}

TEST_F(TowerMasterTest, StandingFarBelowAsksForARevivalAndDecliningLeadsToTheStart) {
    Open();
    master->StartGame();
    yard.Run(0.2);
    // At the height of the yard no offer comes. The cellar has a floor, so below it is the depth
    // alone that brings one, not a death.
    EXPECT_FALSE(master->IsReviveShowing());
    yard.Hero().Revive(kCellar, kNoRotation);
    yard.Run(0.2);
    EXPECT_TRUE(master->IsReviveShowing());

    master->Revive_EventRevive(false);
    EXPECT_FALSE(master->IsReviveShowing());
    EXPECT_THAT(yard.Position(), Near(kStart));
    // A second revival right after the first, with no frame between them, is ignored, so the
    // player stays at the start and not in the cellar.
    master->RevivePlayer(kCellar, kNoRotation);
    EXPECT_THAT(yard.Position(), Near(kStart));
}

TEST(TowerReviveTest, AnAdvertStopsTheCountdownAndEarnsTheRevivalOnlyWhenWatched) {
    drive::Driver game;
    game.Open("Home");
    SceneObject& view =
        Template("View", [](SceneObject& root) {
            root.Add<Canvas>(500);
            const ui::Gauge ring = ui::AddCountdownRing(root, "ring", ui::At(ui::kTop, {}, {90, 90}));
            auto& countdown = root.Add<TowerOfHell_Revive_Countdown>();
            countdown._txtCountdown = ring.label;
            countdown._imgCountdown = ring.fill;
            // One second passes before the ring starts, then it runs for five.
            countdown._delay = 1;
            countdown._duration = 5;
            auto& revive = root.Add<TowerOfHell_Revive>();
            revive._btnRevive = ui::AddButton(root, "btnRevive", ui::At(ui::kCenter, {}, {200, 90}), {});
            revive._btnCancel = ui::AddButton(root, "btnCancel", ui::At(ui::kCenter, {0, -120}, {200, 90}), {});
        }).Instantiate();
    const auto& countdown = *view.Get<TowerOfHell_Revive_Countdown>();
    TowerOfHell_Revive& offer = *view.Get<TowerOfHell_Revive>();
    std::vector<bool> outcomes;
    offer.eventRevive.Add(offer, [&](bool earned) { outcomes.push_back(earned); });

    game.Click("btnCancel");
    game.Wait(3.5);
    // The first advert is closed as soon as its button appears, the second only after 4 s; the
    // longer one must earn the revival.
    for (const double watched : {0, 4}) {
        game.Click("btnRevive");
        ASSERT_TRUE(game.WaitUntil([] { return ui::FindPressable("btnCloseAd").has_value(); }));
        game.Wait(watched);
        game.Click("btnCloseAd");
        game.Wait(3);
        // Called by hand, since the view stands here without the surroundings that would report
        // the end of its closing.
        offer.View_OnCloseEnd();
    }
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
    // 3.5 s passed before the first advert, less the delay of 1 s makes 2.5 s of 5. The text
    // rounds the remaining 2.5 up to 3 and the ring is half full. Both are read long after that,
    // so the adverts must have stopped the countdown.
    EXPECT_EQ(countdown._txtCountdown->text, "3");
    EXPECT_NEAR(countdown._imgCountdown->fillAmount, 0.5f, 0.03f);
}

TEST(TowerWallTest, OneStyleIsShownAndAllAreFittedToTheHeight) {
    const support::TestApp app;
    auto& wall = SceneObject::Create("Wall").Add<TowerOfHell_Wall>();
    // A wall that has no style yet must cope with being given a height.
    wall.SetHeight(6, 2);
    for (const float height : {1, 2, 3}) {
        ModelBuilder model;
        model.Cylinder(kZero, 1, height, kWhite);
        wall.object.AddChild("Style").Add<MeshRenderer>(model.Build());
    }
    // Towers count from 1 and styles from 0, so tower 2 shows style 1. Numbers beyond either end
    // take the nearest style: -1 and 0 show the first, 9 the last.
    for (const auto& [tower, shown] : {std::pair(-1, 0), {0, 0}, {1, 0}, {2, 1}, {3, 2}, {9, 2}}) {
        wall.SetHeight(6, tower);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(wall.object.Child(i).IsActive(), i == shown) << tower;
            // Hidden styles are fitted as well: models of height 1, 2 and 3 need the scales 6, 3
            // and 2 to become 6 high.
            EXPECT_THAT(wall.object.Child(i).transform.LocalScale(), Near({1, 6.0f / (i + 1), 1}));
        }
    }
}

}  // namespace
}  // namespace Game
