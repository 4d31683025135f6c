/*
 * Interrupts the game at awkward moments, such as a death, a climb or an advert, and checks that
 * the same mode can be played again. SetUp brings the moment about, or lets the autopilot play
 * until it comes. Each test then leaves in its own way, by loading Home or by restarting, and
 * ComeBack does the checking.
 */
#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishMovement.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/UI/Course/ProgressScreen.h"
#include "drive/Observation.h"
#include "drive/Soak.h"
#include "engine/camera/OrbitRig.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Query.h"
#include "play/Unbreakable.h"

namespace play {
namespace {

using namespace engine;
using namespace Game;
using drive::Driver;

struct Moment {
    const char* name;
    const char* scene;
    // Polled while the game runs, and checked once more in SetUp after the cause.
    std::function<bool()> isNow;
    /// Brings it about; without this, the autopilot plays until it comes.
    std::function<void(Driver&)> cause = {};
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

// Looked up on each call, so no reference is kept from one scene to the next.
Character& Body() {
    return *Player::Instance()->character;
}

// Keeps the pointer and not a copy of the text, so it needs a string that outlives the function,
// as the literals in kMoments do.
std::function<bool()> Moving(const char* movement) {
    return [=] { return drive::ObservePlayer()->movement == movement; };
}

std::function<bool()> Showing(const char* name) {
    return [=] { return Scenes::FindObject(name)->IsActive(); };
}

bool IsDead() {
    return !drive::ObservePlayer()->alive;
}

bool IsBoosting() {
    return !FishPlayer::Instance()->character->movement->isReadySkill;
}

bool IsCountingDown() {
    // Only the beginning is compared, so the rest of the text is free to change.
    return std::ranges::any_of(ui::VisibleTexts(),
                               [](const auto& text) { return text.starts_with("Back to start in"); });
}

bool IsCameraFlying() {
    // The search includes inactive objects, so the rig is found even while it is switched off.
    return !Scenes::FindFirst<OrbitRig>(Inactive::Include)->IsRunning();
}

void Kill(Driver& game) {
    // Plays on until the camera has landed and the stick can be pressed, so that the death falls
    // in ordinary play and not in the opening flight.
    game.Autoplay(60, [] { return !IsCameraFlying() && ui::FindPressable("_objMove"); });
    Body().Kill();
}

void StartCountdown(Driver& game) {
    game.WaitUntil(std::not_fn(IsCameraFlying), 60);
    Scenes::FindFirst<CountdownScreen>()->ActiveTxtGoBack();
}

void WatchAdvert(Driver& game) {
    // Clears away what may be lying over the button.
    game.Dismiss();
    game.Click("btnSkipStage");
    game.Wait(1);
    game.Click("btnSkip");
}

const Moment kMoments[] = {
    {"Grapple", "MiniGame_Zadera", Moving("Grapple")},
    {"Ladder", "MiniGame_Zadera", Moving("Climbing")},
    {"Swing", "MiniGame_Monkey", Moving("Swing")},
    {"WallClimb", "MiniGame_Monkey", Moving("WallClimb")},
    {"Flight", "MiniGame_Goosed", [] { return Body().controller->isFlying; }},
    {"Boost", "MiniGame_Fish", IsBoosting},
    {"LevelUp", "MiniGame_Fish", Showing("popupLevelUp")},
    {"Eaten", "MiniGame_Fish", Showing("popupKeepFish"), [](Driver&) { FishPlayer::Instance()->character->Kill(); }},
    {"SpiderDeath", "MiniGame_Zadera", IsDead, Kill},
    {"DeerDeath", "MiniGame_Deer", IsDead, Kill},
    {"MonkeyDeath", "MiniGame_Monkey", IsDead, Kill},
    {"TowerDeath", "MiniGame_GoosedTower", IsDead, Kill},
    {"GoBackOffer", "MiniGame_FrogJump", Showing("popupGoBack"), Kill},
    {"Countdown", "MiniGame_Goosed", IsCountingDown, StartCountdown},
    {"Advert", "MiniGame_Zadera", Time::IsHeld, WatchAdvert},
    {"CameraFlight", "MiniGame_FrogJump", IsCameraFlying},
};

class Interruption : public Unbreakable<Moment> {
protected:
    void SetUp() override {
        const Moment& moment = GetParam();
        game.Open(moment.scene);
        if (moment.cause) {
            moment.cause(game);
        } else {
            game.Autoplay(600, moment.isNow);
        }
        // A cause may take a moment to show, hence the wait. A fatal failure in SetUp makes
        // GoogleTest skip the test's body, so nothing is interrupted at the wrong moment.
        ASSERT_TRUE(game.WaitUntil(moment.isNow, 5)) << game.State();
    }

    void ComeBack() {
        game.Open(GetParam().scene);
        drive::RequirePlayable(game);
        // A moment that held or slowed time must not leave it so for the next scene.
        EXPECT_EQ(Time::Scale(), 1);
    }
};

INSTANTIATE_TEST_SUITE_P(Moments, Interruption, testing::ValuesIn(kMoments), kRowName);

TEST_P(Interruption, ByGoingHome) {
    // Without the settings popup and the fade, which would outlast most moments.
    Scenes::Load("Home");
    // Whatever was left waiting has time to fire.
    game.Wait(15);
    ComeBack();
}

TEST_P(Interruption, ByQuitting) {
    // Restarts straight from the moment, without passing through Home first.
    game.Restart();
    ComeBack();
}

}  // namespace
}  // namespace play
