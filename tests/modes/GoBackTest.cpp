#include <gmock/gmock.h>

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Course/BotSpawner.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"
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

enum class Mishap { Death, Fall };
enum class Answer { Earned, Refused, Declined, Closed, TimedOut };
using Case = std::tuple<ModeRow, Mishap, Answer>;

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kAnswers[] = {"Earned", "Refused", "Declined", "Closed", "TimedOut"};
    const auto& [mode, mishap, answer] = info.param;
    return std::string(mode.name) + (mishap == Mishap::Death ? "Death" : "Fall") + kAnswers[static_cast<int>(answer)];
}

void PrintTo(const ModeRow& mode, std::ostream* out) {
    *out << mode.name;
}

/// A player without bots who has come as far as checkpoint 2.
class GoBackTest : public testing::TestWithParam<Case> {
protected:
    static constexpr int kReached = 2;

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

    void Settle() {
        game.Wait(1);
        game.Dismiss();
    }

    /// A fall ends in the start area. It is made too long by lowering the limit, as there may be floors above.
    void Suffer(Mishap mishap) {
        if (mishap == Mishap::Death) return Hero().Kill();
        const float usual = std::exchange(Hero().fallDetector->threshold, 1.0f);
        Hero().Revive(start + kUp * 1.6f, kNoRotation);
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

    const ModeRow& mode = std::get<ModeRow>(GetParam());
    support::CheckedDriver game;
    Vec3 start = kZero;
    Vec3 highest = kZero;
};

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
