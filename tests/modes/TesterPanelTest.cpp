/*
 * Drives the tester panel in several mode scenes through simulated taps and checks where the
 * player lands, what the stored checkpoint index holds and which controls remain. A test enters a
 * scene, and Step then opens the panel, presses one button and reports the checkpoint by comparing
 * the player's position with the checkpoint places. A stored index has to be set before the scene
 * opens, or be followed by a progress update. The parameterised tests walk the scene table, while
 * the others use one scene for tap timing, camera drags and teleports.
 */
#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "Scripts/Logic/Player/GrappleClimb.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"
#include "drive/Observation.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/TestApp.h"

namespace Game {
namespace {

using testing::IsEmpty;

struct ModeScene {
    const char* name;
    /// None where the panel has no steps.
    const StoredInt* stored = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test's
// suffix from it. Scene names must therefore be unique and hold nothing but letters, digits and
// underscores.
void PrintTo(const ModeScene& scene, std::ostream* out) {
    *out << scene.name;
}

// Stands apart from the table because the tests without a parameter use it too.
const ModeScene kSpider{"MiniGame_Zadera", &DataManager::currentIndexCheckpointZadera};
const ModeScene kScenes[] = {
    kSpider,
    {"MiniGame_FrogJump", &DataManager::currentIndexCheckpointFrogJump},
    {"MiniGame_Goosed", &DataManager::currentIndexCheckPointGoosed},
    {"MiniGame_GoosedTower", &DataManager::currentIndexCheckpointGoosedTower},
    {"MiniGame_Deer", &DataManager::currentIndexCheckpointDeerDadi},
    {"MiniGame_Monkey"},
    {"MiniGame_Fish"},
};

class TesterPanelTest : public testing::Test {
protected:
    /// Waits for any opening flight of the camera and closes the tutorial.
    void Enter(const ModeScene& scene) {
        game.Open(scene.name);
        game.WaitUntil([] { return FindHook<PlayerGUI>()->object.IsActive(); }, 60);
        Settle();
    }
    void Settle() {
        game.Wait(1);
        game.Dismiss();
    }
    // Two clicks with no wait between them fall within the double-tap window, which lies between
    // 0.2 and 0.4 seconds by the timing test below.
    void OpenPanel() {
        game.Click("btnCheat");
        game.Click("btnCheat");
    }
    /// Closing whatever a step brings up closes the panel too, so each step opens it. Returns the checkpoint where the
    /// player arrived, before a bot can slap it away.
    int Step(const char* button) {
        OpenPanel();
        game.Click(button);
        const int arrival = StandingOn();
        Settle();
        return arrival;
    }
    // The panel counts as open while its interface switch can be pressed.
    static bool IsOpen() { return ui::FindPressable("btnOnOffUi").has_value(); }

    // The position in the returned list serves as the checkpoint number, so the order has to stay
    // that of the managers.
    static std::vector<Vec3> Checkpoints() {
        std::vector<Vec3> places;
        for (const auto& checkpoint : EasyDadi_StageManager::checkpoints()) {
            places.push_back(checkpoint->transform.Position());
        }
        if (const auto tower = TowerOfHell_Floor_Manager::Instance()) {
            for (int i = 0; i < std::ssize(tower->checkpoints); ++i) places.push_back(tower->PlaceOf(i).Position());
        }
        return places;
    }
    /// The checkpoint that the player stands on; -1 for none.
    static int StandingOn() {
        const std::vector<Vec3> places = Checkpoints();
        // The first place nearer than 3.6 wins, so an overlap of two checkpoints goes to the lower
        // number.
        const auto found = std::ranges::find_if(
            places, [](Vec3 place) { return Distance(place, drive::ObservePlayer()->position) < 3.6f; });
        return found != places.end() ? static_cast<int>(found - places.begin()) : -1;
    }

    support::CheckedDriver game;
};

class TesterPanelInEachMode : public TesterPanelTest, public testing::WithParamInterface<ModeScene> {};
INSTANTIATE_TEST_SUITE_P(Modes, TesterPanelInEachMode, testing::ValuesIn(kScenes), testing::PrintToStringParamName());

// With steps, the walk is 1, 2, 1, 0, 0, 1 and then a jump to the last checkpoint. The repeated 0
// and the repeated last one show that both ends hold.
TEST_P(TesterPanelInEachMode, StepsForwardAndBackAndStopsAtBothEnds) {
    const StoredInt* stored = GetParam().stored;
    // Without a stored index the four buttons must leave the player within 0.5 of where it stood.
    if (stored == nullptr) {
        Enter(GetParam());
        const Vec3 before = drive::ObservePlayer()->position;
        for (const char* button : {"btnNextCheckpoint", "btnBackCheckpoint", "btnTeleMapT", "btnTeleMapG"}) {
            Step(button);
            EXPECT_THAT(drive::ObservePlayer()->position, support::Near(before, 0.5f)) << button;
        }
        return;
    }

    stored->Set(1);
    Enter(GetParam());
    // Compares the player's place, the stored index, the text on screen and, where the character
    // has a companion, the companion's checkpoint. They can drift apart separately, so a step has
    // to move them together.
    const auto expectAfter = [&](const char* button, int checkpoint) {
        EXPECT_EQ(Step(button), checkpoint) << button;
        EXPECT_EQ(stored->Get(), checkpoint) << button;
        // The tower counts from 1.
        const int shown = checkpoint + (TowerOfHell_Floor_Manager::Instance() ? 1 : 0);
        // The slash ends the number, so 1 does not match a text that begins with "10/". Checkpoint
        // 2 reads "2/" in an ordinary scene and "3/" in the tower.
        EXPECT_THAT(ui::VisibleTexts(), testing::Contains(testing::StartsWith(std::to_string(shown) + "/"))) << button;
        if (const auto companion = Player::Instance()->character->object.Get<CourseCompanion>()) {
            EXPECT_EQ(companion->checkpointCurrent()->index, checkpoint) << button;
        }
    };
    expectAfter("btnNextCheckpoint", 2);
    for (const int checkpoint : {1, 0, 0}) expectAfter("btnBackCheckpoint", checkpoint);
    expectAfter("btnNextCheckpoint", 1);

    const int last = static_cast<int>(Checkpoints().size()) - 1;
    // Jumps to the end without walking there. The running scene still stands at 1, so the progress
    // screen has to take up the new index before the next press, which would otherwise lead to 2.
    stored->Set(last);
    FindHook<IProgressScreen>()->UpdateProgress();
    Settle();
    expectAfter("btnNextCheckpoint", last);
}

TEST_P(TesterPanelInEachMode, OverlapsNoControlAndHidesTheWholeInterface) {
    Enter(GetParam());
    // Taken before the panel opens, so the list holds the mode's own controls and none of the
    // panel's.
    const std::vector<ui::Pressable> controls = ui::Pressables();
    OpenPanel();
    const auto boxOf = [](const SceneObject& element) { return element.Get<RectTransform>()->ScreenRect(); };
    const Rect panel = boxOf(*ui::FindPressable("btnOnOffUi")->object->Parent());
    const Rect hidden = boxOf(*ui::FindPressable("btnCheat")->object);
    for (const ui::Pressable& control : controls) {
        // The hidden button would overlap itself, and the look area is left out of the comparison.
        if (control.name == "objLook" || control.name == "btnCheat") continue;
        const Rect box = boxOf(*control.object);
        EXPECT_FALSE(box.Overlaps(panel) || box.Overlaps(hidden)) << control.name;
    }

    game.Click("btnOnOffUi");
    game.Click("btnClose");
    // The progress text contains a slash, so no visible text may have one once the interface is
    // off.
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains(testing::HasSubstr("/"))));
    EXPECT_FALSE(ui::FindPressable("btnSettings"));
    game.Wait(1);
    // Opens the panel while the interface is hidden, so the hidden button must work in that state,
    // and switches everything back on.
    Step("btnOnOffUi");
    for (const ui::Pressable& control : controls) EXPECT_TRUE(ui::FindPressable(control.name)) << control.name;
}

TEST_F(TesterPanelTest, OnlyAQuickSecondTapOpensItAndNoTapShootsAWeb) {
    Enter(kSpider);
    EXPECT_FALSE(ui::FindPressable("btnTeleMapT"));
    for (const double gap : {0.4, 0.2}) {
        // Keeps the pairs apart. Otherwise the last tap of the slow pair could join the first tap
        // of the quick one.
        game.Wait(1);
        game.Click("btnCheat");
        game.Wait(gap);
        game.Click("btnCheat");
        EXPECT_EQ(IsOpen(), gap < 0.3);
    }
    game.Click("btnClose");
    EXPECT_FALSE(IsOpen());
    // One tap is enough here, because it closely follows the second tap of the quick pair.
    game.Click("btnCheat");
    EXPECT_TRUE(IsOpen());

    // A shot either sticks or brings up the notice of a miss.
    const auto hasShot = [] {
        return Player::Gui()->notify->object.IsActive() ||
               Player::Instance()->character->object.Get<GrappleClimb>()->isGrappling;
    };
    EXPECT_FALSE(game.WaitUntil(hasShot, 0.3));
    // A tap elsewhere on the screen must shoot, which proves that hasShot can notice a shot and
    // that the check above means something.
    game.Tap({640, 420});
    EXPECT_TRUE(game.WaitUntil(hasShot, 0.3));
}

TEST_F(TesterPanelTest, ADragThatBeginsOnTheHiddenButtonStillTurnsTheCamera) {
    Enter(kSpider);
    const Vec3 before = CameraManager::Main()->transform.Forward();
    Vec2 finger = ui::FindPressable("btnCheat")->point;
    Input::Post(PointerInput{PointerInput::Kind::Down, 9, finger});
    for (int i = 0; i < 10; ++i) {
        // The frame comes before the move, so the press is handled on its own before the finger
        // travels. Ten moves of 20 add up to 200.
        game.Frame();
        Input::Post(PointerInput{PointerInput::Kind::Move, 9, finger += Vec2(20, 0)});
    }
    game.Wait(0.5);
    EXPECT_GT(Angle(before, CameraManager::Main()->transform.Forward()), 20);
}

// The stored 5 must play no part: the first teleport leads to 1 and the second back to 0, as if
// counted from 0.
TEST_F(TesterPanelTest, TheTeleportsCountForThemselvesAndLeaveTheStoredCheckpointAlone) {
    kSpider.stored->Set(5);
    Enter(kSpider);
    EXPECT_EQ(Step("btnTeleMapT"), 1);
    EXPECT_EQ(Step("btnTeleMapG"), 0);
    EXPECT_EQ(kSpider.stored->Get(), 5);
}

}  // namespace
}  // namespace Game
