/*
 * Defines the stored progress and settings, and what follows when progress is written. Most
 * checkpoint values carry a callback that receives the new index and may ask for a rating, refresh
 * the progress screen, or both. The settings are plain values without one.
 */
#include "Scripts/Data/DataManager.h"

#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "ZorvikSdk/ZorvikSdk.h"

namespace Game::DataManager {
namespace {

constexpr int kRatingCheckpoint = 10;
constexpr StoredInt kHasRated{"hasRated5Star", 0};
constexpr StoredInt kWasAsked{"rateSecondTime", 0};

void AskForRating(int index) {
    // Asks only when the index is exactly 10 and neither flag is set. `kWasAsked` is stored after
    // the request, so later writes of 10 pass silently.
    if (index != kRatingCheckpoint || kHasRated.Get() != 0 || kWasAsked.Get() != 0) return;
    Zorvik::ZorvikSdk::ShowRating();
    kWasAsked.Set(1);
}

// The mode is a template argument, so that each course gets a plain function of the index, which
// is what a stored value takes as its callback.
template <Mode Course>
void RefreshScreen(int /*index*/) {
    // Progress written for a course other than the active one leaves the screen alone.
    if (ActiveMode() != Course) return;
    if (const auto screen = FindHook<IProgressScreen>()) screen->UpdateProgress();
}

template <Mode Course>
void AskAndRefresh(int index) {
    AskForRating(index);
    RefreshScreen<Course>(index);
}

}  // namespace

// Progress only rises here: with 5 stored, 3 and 5 change nothing and return false, while 6 is
// stored and returns true. The callback of `progress` thus runs only for a real advance.
bool StoreReached(const StoredInt& progress, int index) {
    if (progress.Get() >= index) return false;
    progress.Set(index);
    return true;
}

const StoredInt currentLevel{"CURRENT_LEVEL", 1};

const StoredInt currentIndexCheckpointZadera{"CURRENT_INDEX_CHECKPOINT_ZADERA", kNotStarted,
                                             AskAndRefresh<Mode::Zadera>};
const StoredInt currentIndexCheckpointFrogJump{"CURRENT_INDEX_CHECKPOINT_FROGJUMP", kNotStarted,
                                               AskAndRefresh<Mode::FrogJump>};
const StoredInt currentIndexCheckPointGoosed{"CURRENT_INDEX_CHECKPOINT_GOOSED", kNotStarted,
                                             AskAndRefresh<Mode::Goosed>};
// Asks for a rating but refreshes no progress screen.
const StoredInt currentIndexCheckpointGoosedTower{"CURRENT_INDEX_CHECKPOINT_GOOSEDTOWER", kNotStarted, AskForRating};
const StoredInt currentIndexCheckpointDeerDadi{"CURRENT_INDEX_CHECKPOINT_DEEROBBY", kNotStarted,
                                               AskAndRefresh<Mode::Deer>};
// Refreshes the screen but never asks for a rating.
const StoredInt currentIndexCheckpointMonkey{"CURRENT_INDEX_CHECKPOINT_MONKEY", kNotStarted,
                                             RefreshScreen<Mode::Monkey>};
const StoredInt curentIndexChecpointObjectGoosed{"CURRENT_INDEX_CHECKPOINT_OBJECT_GOOSED", kNotStarted};

const StoredInt rewardEnabled{"REWARD_ENABLED", 1};
const StoredInt interEnabled{"INTER_ENABLED", 1};
const StoredInt bannerEnabled{"BANNER_ENABLED", 1};

const StoredFloat soundVolume{"SOUND_VOLUME", 1};
const StoredFloat musicVolume{"MUSIC_VOLUME", 1};
const StoredInt vibrationVolume{"VIBRATION_VOLUME", 1};

const StoredInt startGameFrogJump{"START_GAME_FROGJUMP", 0};
const StoredInt startGameZadera{"START_GAME_ZADERA", 0};

}  // namespace Game::DataManager
