#include <gmock/gmock.h>

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/Course/BotSpawner.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"
#include "Scripts/Logic/UI/Popup/PopupSetting.h"
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/Course.h"

namespace Game {
namespace {

using namespace support::course;

struct ModeRow {
    const char* name;
    const char* scene;
    const StoredInt* progress;
};

/// One row for each mode that has the popup.
const ModeRow kModes[] = {
    {"Frog", "MiniGame_FrogJump", &DataManager::currentIndexCheckpointFrogJump},
    {"Goose", "MiniGame_Goosed", &DataManager::currentIndexCheckPointGoosed},
    {"Tower", "MiniGame_GoosedTower", &DataManager::currentIndexCheckpointGoosedTower},
};

/// A fall ends in the start area; a fall on the course away from it, two checkpoints past the highest; a fall in
/// mid-air, beside that checkpoint, with nothing below.
enum class Mishap { Death, Fall, FallOnCourse, FallInMidAir };
enum class Answer { Earned, Refused, Declined, Closed, TimedOut };
using Case = std::tuple<ModeRow, Mishap, Answer>;
constexpr const char* kMishapNames[] = {"Death", "Fall", "FallOnCourse", "FallInMidAir"};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kAnswers[] = {"Earned", "Refused", "Declined", "Closed", "TimedOut"};
    const auto& [mode, mishap, answer] = info.param;
    return std::string(mode.name) + kMishapNames[static_cast<int>(mishap)] + kAnswers[static_cast<int>(answer)];
}

void PrintTo(const ModeRow& mode, std::ostream* out) {
    *out << mode.name;
}

/// A player without bots who has come as far as checkpoint 2.
template <class Param>
class GoBack : public testing::TestWithParam<Param> {
protected:
    static constexpr int kReached = 2;
    /// Where a fall away from the start happens: not yet reached.
    static constexpr int kBeyond = kReached + 2;

    void SetUp() override {
        game.Open(mode.scene);
        DataManager::interEnabled.Set(0);
        SendBotsAway();
        ASSERT_TRUE(game.WaitUntil([] { return Player::Gui()->object.IsActive(); }, 30));
        Settle();
        start = Feet();
        for (int i = 0; i <= kReached && Progress() < kReached; ++i) {
            FindHook<IStageSkipper>()->SkipStage();
            Settle();
        }
        ASSERT_EQ(Progress(), kReached);
        highest = Feet();
    }

    /// Above the start area, at the start or, where the start area lies below the course, beside it.
    [[nodiscard]] Vec3 OverTheStartArea() const {
        constexpr float kAbove = 1.6f, kDepth = 100;
        for (const float radius : {0.0f, 10.0f, 20.0f, 30.0f}) {
            for (int step = 0; step < 8; ++step) {
                const float angle = glm::radians(45.0f * static_cast<float>(step));
                const Vec3 point = start + Vec3(std::cos(angle), 0, std::sin(angle)) * radius + kUp * kAbove;
                const auto below = Physics::Raycast(point, kDown, kDepth, Layer::Default);
                const Ref<SceneObject> area = below ? below->collider->object.Parent() : nullptr;
                if (area && area->tag == "Stage0") return point;
            }
        }
        return start + kUp * kAbove;  // the tower has none
    }

    /// High above checkpoint `kBeyond`'s height, beside it, with nothing for a long way below, so that the fall
    /// outlasts the wait for the decline button.
    [[nodiscard]] static Vec3 OverNothing() {
        constexpr float kHigh = 120, kDepth = 110;
        const Vec3 beside = Checkpoint(kBeyond);
        for (const float radius : {10.0f, 14.0f, 18.0f}) {
            for (int step = 0; step < 16; ++step) {
                const float angle = glm::radians(22.5f * static_cast<float>(step));
                const Vec3 point = beside + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
                if (!Physics::Raycast(point + kUp * kHigh, kDown, kDepth, Layer::Default)) return point + kUp * kHigh;
            }
        }
        ADD_FAILURE() << "something below every point beside checkpoint " << kBeyond;
        return beside;
    }

    void Settle() {
        game.Wait(1);
        game.Dismiss();
    }

    /// A fall is made too long by lowering the limit, as there may be floors above.
    void Suffer(Mishap mishap) {
        if (mishap == Mishap::Death) return Hero().Kill();
        const float usual = std::exchange(Hero().fallDetector->threshold, 1.0f);
        const Vec3 from = mishap == Mishap::Fall           ? OverTheStartArea()
                          : mishap == Mishap::FallOnCourse ? Checkpoint(kBeyond) + kUp * 1.6f
                                                           : OverNothing();
        Hero().Revive(from, kNoRotation);
        game.WaitUntil(IsOffered, 2);
        Hero().fallDetector->threshold = usual;
    }

    void WatchAdvert(double seconds) {
        game.Click("btnFree");
        ASSERT_TRUE(game.WaitUntil([] { return ui::FindPressable("btnCloseAd").has_value(); }));
        game.Wait(seconds);
        game.Click("btnCloseAd");
        game.Wait(1);
    }

    void Give(Answer answer) {
        game.Wait(1);
        EXPECT_FALSE(ui::FindPressable("btnNoThanks")) << "declining is offered only after 1.5 s";
        game.Wait(1);
        switch (answer) {
            case Answer::Earned: return WatchAdvert(4);
            case Answer::Declined: return game.Click("btnNoThanks");
            case Answer::Closed: return game.Click("btnClose");
            case Answer::Refused: WatchAdvert(0); break;
            case Answer::TimedOut: game.Wait(7.5); break;
        }
        EXPECT_TRUE(IsOffered());
        EXPECT_EQ(Progress(), kReached);
    }

    static Vec3 Feet() { return Hero().transform.Position(); }
    [[nodiscard]] int Progress() const { return mode.progress->Get(); }

    const ModeRow& mode = std::get<ModeRow>(this->GetParam());
    support::CheckedDriver game;
    Vec3 start = kZero;
    Vec3 highest = kZero;
};

using GoBackTest = GoBack<Case>;

TEST_P(GoBackTest, EndsWithALivingPlayerWhoCanGoOn) {
    const Answer answer = std::get<Answer>(GetParam());
    Suffer(std::get<Mishap>(GetParam()));
    ASSERT_TRUE(game.WaitUntil(IsOffered, 3));
    Give(answer);
    ASSERT_TRUE(game.WaitUntil([] { return !IsOffered(); }, 10));
    EXPECT_FALSE(game.WaitUntil(IsOffered, 6)) << "the offer came back";

    const bool earned = answer == Answer::Earned;
    EXPECT_FALSE(Hero().WasKilled());
    EXPECT_LT(Distance(Feet(), earned ? highest : start), 1);
    EXPECT_EQ(std::max(Progress(), 0), earned ? kReached : 0);

    const int before = Progress();
    game.Autoplay(120, [&] { return Progress() > before; });
    EXPECT_EQ(Progress(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, GoBackTest,
                         testing::Combine(testing::ValuesIn(kModes), testing::Values(Mishap::Death, Mishap::Fall),
                                          testing::Values(Answer::Earned, Answer::Refused, Answer::Declined,
                                                          Answer::Closed, Answer::TimedOut)),
                         NameOf);

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// What the decline button says, as the player reads it.
struct Outcome {
    Decline does;
    std::string_view says;
};
constexpr Outcome kToStart{Decline::ToStart, "No, back to the start"};
constexpr Outcome kGoOn{Decline::GoOnFromHere, "No, go on from here"};
constexpr Outcome kGoOnFromNearest{Decline::GoOnFromNearestCheckpoint, "No, go on from the nearest checkpoint"};
constexpr Outcome kForget{Decline::ForgetProgress, "No, lose my progress"};

int NearestCheckpoint(Vec3 point) {
    const auto& checkpoints = EasyDadi_StageManager::checkpoints();
    const auto nearest = std::ranges::min_element(
        checkpoints, {}, [&](const auto& checkpoint) { return Distance(checkpoint->transform.Position(), point); });
    return static_cast<int>(nearest - checkpoints.begin());
}

bool Shows(std::string_view caption) {
    const std::vector<std::string> texts = ui::VisibleTexts();
    return std::ranges::find(texts, caption) != texts.end();
}

using DeclineCase = std::tuple<ModeRow, Mishap, Outcome>;

std::string OutcomeName(const testing::TestParamInfo<DeclineCase>& info) {
    const auto& [mode, mishap, outcome] = info.param;
    return std::string(mode.name) + kMishapNames[static_cast<int>(mishap)];
}

using DeclineTest = GoBack<DeclineCase>;

TEST_P(DeclineTest, SaysWhatItDoesAndDoesIt) {
    const auto& [_, mishap, outcome] = GetParam();
    const bool inMidAir = mishap == Mishap::FallInMidAir;
    Suffer(mishap);
    ASSERT_TRUE(game.WaitUntil(IsOffered, 3));
    ASSERT_TRUE(game.WaitUntil([] { return ui::FindPressable("btnNoThanks").has_value(); }, 2));
    if (!inMidAir) {
        ASSERT_TRUE(game.WaitUntil([] { return Hero().IsOnStableGround() || Hero().WasKilled(); }, 5));
    }
    game.Wait(0.1);
    const Vec3 landed = Feet();
    constexpr float kFarBelow = 20;
    ASSERT_EQ(inMidAir, !Hero().WasKilled() && !Physics::Raycast(landed, kDown, kFarBelow, Layer::Default))
        << "the fixture";
    EXPECT_TRUE(Shows(outcome.says)) << testing::PrintToString(ui::VisibleTexts());
    game.Click("btnNoThanks");
    // Longer than the goose's countdown to the start.
    game.Wait(5);
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(Hero().WasKilled());
    switch (outcome.does) {
        case Decline::ToStart:
            EXPECT_LT(Distance(Feet(), start), 1);
            EXPECT_EQ(std::max(Progress(), 0), 0);
            break;
        case Decline::GoOnFromHere:
        case Decline::GoOnFromNearestCheckpoint: {
            // In mid-air they would fall for ever: they go on from the checkpoint nearest.
            const int nearest = NearestCheckpoint(landed);
            EXPECT_GT(nearest, kReached) << "the fixture";
            EXPECT_TRUE(Hero().IsOnStableGround());
            EXPECT_LT(Distance(Feet(), inMidAir ? Checkpoint(nearest) : landed), 1);
            EXPECT_EQ(Progress(), nearest) << "the checkpoint nearest is stored";
            break;
        }
        case Decline::ForgetProgress: EXPECT_EQ(Progress(), DataManager::kNotStarted); break;
    }
}

/// A fall on the course.
using DeathMeanwhileTest = GoBack<DeclineCase>;

TEST_P(DeathMeanwhileTest, MakesTheDeclineSayWhatItDoesNow) {
    Suffer(std::get<Mishap>(GetParam()));
    ASSERT_TRUE(game.WaitUntil(IsOffered, 3));
    game.Wait(2);
    ASSERT_TRUE(Shows(kGoOn.says));
    Hero().Kill();
    game.Wait(0.1);
    EXPECT_TRUE(Shows(kToStart.says));
    EXPECT_FALSE(Shows(kGoOn.says));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeclineTest,
    testing::Values(DeclineCase{kModes[0], Mishap::Death, kToStart}, DeclineCase{kModes[0], Mishap::Fall, kToStart},
                    DeclineCase{kModes[0], Mishap::FallOnCourse, kGoOn},
                    DeclineCase{kModes[0], Mishap::FallInMidAir, kGoOnFromNearest},
                    DeclineCase{kModes[1], Mishap::Death, kToStart}, DeclineCase{kModes[1], Mishap::Fall, kToStart},
                    DeclineCase{kModes[1], Mishap::FallOnCourse, kGoOn},
                    DeclineCase{kModes[1], Mishap::FallInMidAir, kGoOnFromNearest},
                    DeclineCase{kModes[2], Mishap::Death, kForget}, DeclineCase{kModes[2], Mishap::Fall, kForget}),
    OutcomeName);

INSTANTIATE_TEST_SUITE_P(Table, DeathMeanwhileTest,
                         testing::Values(DeclineCase{kModes[0], Mishap::FallOnCourse, kGoOn},
                                         DeclineCase{kModes[1], Mishap::FallOnCourse, kGoOn}),
                         OutcomeName);

using CoveredTest = GoBack<std::tuple<ModeRow>>;

/// Another popup comes over the offer, as none that the player can reach does, since the offer's dimmer takes the
/// touches: a panel that opens by itself without waiting would.
TEST_P(CoveredTest, CountsDownOnlyWhileInSight) {
    Suffer(Mishap::Death);
    ASSERT_TRUE(game.WaitUntil(IsOffered, 3));
    game.Wait(2);
    Player::Gui()->popupSetting->object.SetActive(true);
    game.Wait(15);
    EXPECT_TRUE(IsOffered()) << "its time ran out under the settings";
    EXPECT_FALSE(ui::FindPressable("btnNoThanks")) << "it is under the settings";
    game.Click("btnClose");
    game.Wait(5);
    EXPECT_TRUE(IsOffered()) << "it went on counting";
    EXPECT_TRUE(ui::FindPressable("btnNoThanks"));
    game.Wait(4);
    EXPECT_FALSE(IsOffered()) << "it ran out in sight";
    EXPECT_EQ(std::max(Progress(), 0), 0) << "as a decline";
}

INSTANTIATE_TEST_SUITE_P(Table, CoveredTest, testing::Combine(testing::ValuesIn(kModes)),
                         [](const testing::TestParamInfo<std::tuple<ModeRow>>& info) {
                             return std::string(std::get<ModeRow>(info.param).name);
                         });

/// What the offer must not do, as a player finds it.
enum class Trial {
    /// Closed as soon as it shows, high in a long fall that goes on: it does not come again before the landing.
    ClosedInALongFall,
    /// Five seconds paused: the countdown and the world stand still.
    PausedInSight,
    /// Declined while standing on the rim of a floor, above the water: the player is left there.
    DeclinedStanding,
    /// No checkpoint reached: nothing is offered, and the player gets what declining gives.
    NothingReached,
};
using OfferCase = std::tuple<ModeRow, Trial>;

std::string OfferName(const testing::TestParamInfo<OfferCase>& info) {
    constexpr const char* kTrials[] = {"ClosedInALongFall", "PausedInSight", "DeclinedStanding", "NothingReached"};
    const auto& [mode, trial] = info.param;
    return std::string(mode.name) + kTrials[static_cast<int>(trial)];
}

class OfferTest : public GoBack<OfferCase> {
protected:
    /// Skips on to checkpoint `index`.
    void Reach(int index) {
        while (Progress() < index) {
            FindHook<IStageSkipper>()->SkipStage();
            Settle();
        }
    }

    /// In the tower, backs off the floor from checkpoint 8 and falls most of the tower; in a course, falls from high
    /// above a checkpoint not yet reached, which the fall detector is made to see, as a fall there is quickly over.
    void FallFar() {
        if (mode.progress == &DataManager::currentIndexCheckpointGoosedTower) {
            Reach(8);
            game.Stick({0, -1});
        } else {
            constexpr float kHigh = 150;
            Hero().fallDetector->_raycastCheckGroundDistance = kHigh + 10;
            Hero().Revive(Checkpoint(kBeyond) + kUp * kHigh, kNoRotation);
        }
        ASSERT_TRUE(game.WaitUntil(IsOffered, 4));
        game.Stick({0, 0});
    }

    /// As soon as it has come up.
    void CloseTheOffer() {
        constexpr double kComingUp = 0.4;
        game.Wait(kComingUp);
        game.Click("btnClose");
    }

    static std::string Countdown() { return Scenes::FindFirst<PopupGoBack>()->countdownText->text; }
};

TEST_P(OfferTest, HoldsForThePlayer) {
    switch (std::get<Trial>(GetParam())) {
        case Trial::ClosedInALongFall: {
            FallFar();
            CloseTheOffer();
            const int declined = Progress();
            ASSERT_TRUE(game.WaitUntil([] { return !IsOffered(); }, 1));
            ASSERT_FALSE(Hero().IsOnStableGround()) << "the fixture: the fall goes on";
            EXPECT_FALSE(game.WaitUntil([] { return IsOffered() || Hero().IsOnStableGround(); }, 10) && IsOffered())
                << "offered again in the same fall";
            EXPECT_FALSE(game.WaitUntil(IsOffered, 3)) << "offered again at the landing";
            EXPECT_EQ(Progress(), declined) << "the decline stands";
            EXPECT_FALSE(Hero().WasKilled());
            break;
        }
        case Trial::PausedInSight: {
            const bool inTheTower = mode.progress == &DataManager::currentIndexCheckpointGoosedTower;
            // In the courses the player is seen falling meanwhile; the tower offers after a death.
            inTheTower ? Suffer(Mishap::Death) : Suffer(Mishap::FallInMidAir);
            ASSERT_TRUE(game.WaitUntil(IsOffered, 3));
            game.Wait(2);
            const std::string shown = Countdown();
            const Vec3 feet = Feet();
            App::Current().NotifyPause(true);
            game.Wait(5);
            EXPECT_EQ(Countdown(), shown);
            EXPECT_LT(Distance(Feet(), feet), 0.01f) << "the world went on";
            App::Current().NotifyPause(false);
            // Up to a second of it may have gone before the pause.
            const double left = std::stod(shown) - 1;
            EXPECT_FALSE(game.WaitUntil([] { return !IsOffered(); }, left - 0.1)) << "it ran out early";
            EXPECT_TRUE(game.WaitUntil([] { return !IsOffered(); }, 5)) << "it never ran out";
            break;
        }
        case Trial::DeclinedStanding: {
            // A stored checkpoint from which backing off leads down onto the rim of an earlier checkpoint's floor,
            // the frog's middle over the water.
            constexpr int kHigh = 9;
            constexpr double kBackingOff = 3;
            Reach(kHigh);
            game.Stick({0, -1});
            game.Wait(kBackingOff);
            game.Stick({0, 0});
            ASSERT_TRUE(game.WaitUntil(IsOffered, 3));
            ASSERT_TRUE(game.WaitUntil([] { return ui::FindPressable("btnNoThanks").has_value(); }, 2));
            ASSERT_TRUE(game.WaitUntil([] { return Hero().IsOnStableGround(); }, 5));
            game.Wait(0.5);
            const Vec3 standing = Feet();
            ASSERT_FALSE(Physics::Raycast(standing + kUp * 0.05f, kDown, 15, Layer::Default))
                << "the fixture: nothing right below the middle";
            EXPECT_TRUE(Shows("No, go on from here"));
            game.Click("btnNoThanks");
            game.Wait(2);
            EXPECT_FALSE(IsOffered());
            EXPECT_LT(Distance(Feet(), standing), 0.1f) << "moved by the decline";
            break;
        }
        case Trial::NothingReached: {
            if (mode.progress == &DataManager::currentIndexCheckpointGoosedTower) {
                // The tower's decline forgets the progress.
                Suffer(Mishap::Death);
                ASSERT_TRUE(game.WaitUntil(IsOffered, 3));
                CloseTheOffer();
                ASSERT_TRUE(game.WaitUntil([] { return !IsOffered(); }, 1));
            } else {
                // As the frog's ending leaves it.
                mode.progress->Set(DataManager::kNotStarted);
            }
            ASSERT_EQ(Progress(), DataManager::kNotStarted);
            Suffer(Mishap::Death);
            EXPECT_FALSE(game.WaitUntil(IsOffered, 4)) << "offered with nothing to go back to";
            EXPECT_FALSE(Hero().WasKilled());
            EXPECT_TRUE(Hero().CharacterSkin->object.IsActive()) << "back, but not seen";
            EXPECT_LT(Distance(Feet(), start), 1);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OfferTest,
    testing::Values(OfferCase{kModes[0], Trial::ClosedInALongFall}, OfferCase{kModes[1], Trial::ClosedInALongFall},
                    OfferCase{kModes[2], Trial::ClosedInALongFall}, OfferCase{kModes[0], Trial::PausedInSight},
                    OfferCase{kModes[1], Trial::PausedInSight}, OfferCase{kModes[2], Trial::PausedInSight},
                    OfferCase{kModes[0], Trial::DeclinedStanding}, OfferCase{kModes[0], Trial::NothingReached},
                    OfferCase{kModes[2], Trial::NothingReached}),
    OfferName);

TEST(WayBack, IsThereInEveryModeWhoseRulesOfferIt) {
    int offered = 0;
    for (size_t i = 0; i < kModeCount; ++i) {
        const Mode mode = static_cast<Mode>(i);
        if (!RulesOf(mode).wayBack) continue;
        SCOPED_TRACE(SceneNameOf(mode));
        ++offered;
        support::CheckedDriver game;
        game.Open(std::string(SceneNameOf(mode)));
        EXPECT_TRUE(FindHook<IWayBack>());
    }
    EXPECT_EQ(offered, std::size(kModes));
}

}  // namespace
}  // namespace Game
