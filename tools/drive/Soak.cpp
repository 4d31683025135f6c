/*
 * Alternates random mashing of a scene's controls with spells of autopilot play, and throws a
 * `DriveError` once the scene proves unplayable. `Soaker::Run` enters the scene, plays some
 * rounds, mashes once more and opens "Home", over and over until enough mashing time has added up.
 * Poses are looked at now and then during a mash; a round that ends in the scene also asks for
 * progress and control through `RequirePlayable`. The random choices made here come from one
 * generator, seeded from the driver's settings.
 */
#include "drive/Soak.h"

#include <limits>

#include "Scripts/Data/DataFish.h"
#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "drive/Observation.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Query.h"

namespace drive {
namespace {

using Game::Mode;
using Game::StoredInt;

/// Where the active mode stores how far the player has come; null in a scene with nothing to reach.
const StoredInt* StoredStage() {
    using namespace Game::DataManager;
    switch (Game::ActiveMode()) {
        case Mode::Zadera: return &currentIndexCheckpointZadera;
        case Mode::FrogJump: return &currentIndexCheckpointFrogJump;
        case Mode::Goosed: return &currentIndexCheckPointGoosed;
        case Mode::GoosedTower: return &currentIndexCheckpointGoosedTower;
        case Mode::Deer: return &currentIndexCheckpointDeerDadi;
        case Mode::Monkey: return &currentIndexCheckpointMonkey;
        case Mode::Fish: return &Game::DataFish::currenLevel;
        default: return nullptr;
    }
}

[[noreturn]] void Fail(Driver& driver, std::string_view what) {
    throw DriveError(fmt::format("{}: {}", what, driver.State()));
}

// An inactive object is skipped together with everything below it.
void RequireSoundPoses(Driver& driver, const SceneObject& object) {
    // Beyond every scene and every screen; what gets there is falling for ever. A NaN fails the comparisons too.
    constexpr float kEdgeOfTheWorld = 20000;
    if (!object.IsActive()) return;
    const Transform& pose = object.transform;
    const Vec3 at = pose.Position();
    // A negated `<` rather than `>=`, which would be false for a NaN and let it through. Summing
    // the lengths lets one bad part spoil the whole.
    if (!(Length(at) + Length(pose.Forward()) + Length(pose.LocalScale()) < kEdgeOfTheWorld)) {
        Fail(driver, fmt::format("{} is lost, at {} {} {}", object.DebugName(), at.x, at.y, at.z));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) RequireSoundPoses(driver, object.Child(i));
}

void RequireSoundPoses(Driver& driver) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) RequireSoundPoses(driver, *root);
}

bool IsAtControls() {
    return ui::FindPressable("_objMove").has_value();
}

// Tries the stick in up to 20 directions, each 100° on from the last (0, 100, 200, 300, 40 and so
// on), so that a wall on one side does not count as being stuck. Only level movement counts:
// falling is not control.
void RequireControl(Driver& driver) {
    constexpr int kAttempts = 20;
    constexpr float kStride = 0.5f, kTurnDegrees = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        driver.Dismiss();
        // The frog course's ending takes the controls away for good, and offers the way home.
        if (ui::FindPressable("btnLeave")) return;
        // A dead player or a covered joystick uses up the attempt; the next one starts by
        // dismissing popups again.
        if (!IsAtControls() || !ObservePlayer()->alive) continue;
        const Vec3 from = ObservePlayer()->position;
        const float angle = glm::radians(kTurnDegrees * static_cast<float>(attempt));
        driver.Stick({std::sin(angle), std::cos(angle)});
        const bool moved =
            driver.WaitUntil([&] { return Length(Flat(ObservePlayer()->position - from)) > kStride; }, 1);
        driver.Stick({});
        if (moved) return;
    }
    Fail(driver, "the player cannot move");
}

// Progress is a pair compared level first, then experience: (3, 0) beats (2, 900). Outside the
// fish mode the second part stays 0 and the stage alone decides.
void RequireProgress(Driver& driver, const StoredInt& stage) {
    constexpr double kPatience = 400;
    const bool isFish = Game::ActiveMode() == Mode::Fish;
    const auto reached = [&] { return std::pair(stage.Get(), isFish ? Game::DataFish::currenExp.Get() : 0); };
    // Experience at the top of its range cannot grow, so no gain could ever be seen.
    if (reached().second == std::numeric_limits<int>::max()) return;
    // Whatever a fall or a death takes away may be won again.
    auto lowest = reached();
    // The mark to beat sinks with every loss. From checkpoint 5 a fall to 3 makes the lowest 3,
    // and reaching 4 then counts as a gain.
    const auto hasGained = [&] { return (lowest = std::min(lowest, reached())) < reached(); };
    if (!driver.Autoplay(kPatience, hasGained).finished && !hasGained()) Fail(driver, "the autopilot gets no further");
}

class Soaker {
public:
    Soaker(Driver& driver, std::string scene)
        : _driver(driver), _scene(std::move(scene)), _random(driver.settings.seed) {}

    // Only mashing counts towards `seconds`, not autopilot play. The limit is tested between
    // rounds, so the last mashes may run past it.
    SoakResult Run(double seconds) {
        while (_result.mashed < seconds) {
            Enter();
            constexpr int kMostRounds = 6;
            for (int round = _random.Range(0, kMostRounds); round > 0 && IsInScene() && _result.mashed < seconds;
                 --round) {
                PlayRound();
            }
            // The way out begins in whatever state a mash leaves.
            Mash(kShortBurst);
            _driver.Open("Home");
        }
        return _result;
    }

private:
    static constexpr float kShortBurst = 3, kLongBurst = 40;

    [[nodiscard]] bool IsInScene() const { return Scenes::Active().name == _scene; }

    void Enter() {
        // Set before the scene opens, so that it loads with the chosen stage. On the first visit
        // `_stage` is still null and the stored value stays as it was.
        if (_stage != nullptr) _stage->Set(_random.Range(-1, _stageCount));
        _driver.Open(_scene);
        ++_result.visits;
        // Has to follow `Open`, because the answer depends on which mode is active.
        _stage = StoredStage();
        _stageCount =
            Game::ActiveMode() == Mode::Fish ? Game::LastFishLevel() + 1 : static_cast<int>(CountCheckpoints());
    }

    /// Short bursts catch the autopilot in mid-move; a long one wanders off its route.
    void PlayRound() {
        constexpr int kShortBursts = 4;
        constexpr float kLongestPlay = 6;
        // A scene without a stored stage gets no short bursts, only the long mash.
        for (int burst = 0; burst < kShortBursts && _stage != nullptr && IsInScene(); ++burst) {
            Timed(_result.played, [&] { _driver.Autoplay(_random.Range(0.0f, kLongestPlay)); });
            Mash(kShortBurst);
        }
        Mash(kLongBurst);
        if (IsInScene()) Timed(_result.played, [&] { RequirePlayable(_driver); });
    }

    void Mash(float longest) {
        constexpr int kFramesBetweenLooks = 20;
        if (_stage != nullptr) _result.stages.insert(_stage->Get());
        bool atControls = false;
        const auto hasLeft = [&] {
            if (!IsInScene()) return true;
            // The look walks the whole scene, so it is taken every 20 frames; `atControls` keeps
            // its answer for the frames between.
            if (Time::FrameCount() % kFramesBetweenLooks == 0) {
                RequireSoundPoses(_driver);
                atControls = IsAtControls();
            }
            _result.mashed += Time::Delta();
            if (atControls) _result.atControls += Time::Delta();
            return false;
        };
        _driver.Mash(_random.Range(0.0f, longest), hasLeft, "btnHome");
    }

    // Adds the game time that passes during the action. If the action throws, nothing is added.
    static void Timed(double& total, const std::function<void()>& action) {
        const double start = Time::Now();
        action();
        total += Time::Now() - start;
    }

    Driver& _driver;
    std::string _scene;
    RandomGenerator _random;
    SoakResult _result;
    const StoredInt* _stage = nullptr;
    int _stageCount = 0;
};

}  // namespace

SoakResult Soak(Driver& driver, const std::string& scene, double seconds) {
    return Soaker(driver, scene).Run(seconds);
}

// A scene without a stored stage skips the progress check, and one without a player skips the
// control check. Poses are checked last, after all that play.
void RequirePlayable(Driver& driver) {
    if (const StoredInt* stage = StoredStage()) RequireProgress(driver, *stage);
    if (ObservePlayer()) RequireControl(driver);
    RequireSoundPoses(driver);
}

}  // namespace drive
