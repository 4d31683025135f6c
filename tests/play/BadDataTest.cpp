/*
 * Checks that no stored data, however absurd, damaged or unwritable, keeps a mode from being
 * played. One suite puts the same odd value under each known key, another damages the files on
 * disk, and the last test runs on a folder that cannot exist. The two suites first let the game
 * run once so that there is something to spoil, then restart it to read the result. All three
 * tests end by going through the modes in PlayEveryMode.
 */
#include <fstream>
#include <limits>

#include "Scripts/Data/DataFablerun.h"
#include "Scripts/Data/DataFish.h"
#include "Scripts/Data/DataManager.h"
#include "drive/Soak.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "framework/audio/AudioManager.h"
#include "play/Unbreakable.h"

namespace play {
namespace {

using namespace engine;
using namespace Game;
namespace fs = std::filesystem;
using Ints = std::numeric_limits<int>;
using Floats = std::numeric_limits<float>;

// The trace adds the scene's name to a failure, which would otherwise not tell which round of the
// loop it came from.
void PlayEveryMode(drive::Driver& game) {
    for (const char* scene : kModeScenes) {
        SCOPED_TRACE(scene);
        game.Open(scene);
        drive::RequirePlayable(game);
        game.Mash(5);
    }
}

struct Absurdity {
    const char* name;
    Prefs::Value value;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Absurdity& absurdity, std::ostream* out) {
    *out << absurdity.name;
}

/// What a start has stored, and everything that only play would.
std::vector<std::string> StoredKeys() {
    using namespace DataManager;
    using namespace DataFablerun;
    std::vector<std::string> keys = {"START_GAME_GOOSED",  "MINIGAME_BACKHOME",     "hasRated5Star",
                                     "rateSecondTime",     "pref_rating_last_show", "pref_count_play",
                                     "RemoveAds",          "ZorvikSdk.Log.data",    "ZorvikSdk.Log.dateInstall",
                                     "show_privacy_popup", "ZorvikSdk.Log.configId"};
    // A braced list deduces a single element type, so the floats need a loop of their own below.
    // Only the key of each entry is used.
    for (const StoredInt& stored : {currentLevel,
                                    currentIndexCheckpointZadera,
                                    currentIndexCheckpointFrogJump,
                                    currentIndexCheckPointGoosed,
                                    currentIndexCheckpointGoosedTower,
                                    currentIndexCheckpointDeerDadi,
                                    currentIndexCheckpointMonkey,
                                    curentIndexChecpointObjectGoosed,
                                    rewardEnabled,
                                    interEnabled,
                                    bannerEnabled,
                                    vibrationVolume,
                                    startGameFrogJump,
                                    startGameZadera,
                                    curentSkinIdZadera,
                                    curentSkinIdFrogJump,
                                    curentSkinIdGoosed,
                                    curentSkinIdGoosedTower,
                                    curentSkinIdDeerDadi,
                                    DataFish::currenLevel,
                                    DataFish::currenExp}) {
        keys.emplace_back(stored.key);
    }
    for (const StoredFloat& stored : {soundVolume, musicVolume}) keys.emplace_back(stored.key);
    // Adds whatever else the running game has stored. A key may then be listed twice, which does
    // no harm, as the same value is written again.
    for (const auto& [key, value] : Prefs::All()) keys.push_back(key);
    return keys;
}

// get_if gives null unless the variant holds that type, so one of the three setters runs. The
// value's type decides, not the key's: "Highest" goes in as an int even under the keys of the
// float volumes.
void Store(const std::string& key, const Prefs::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) Prefs::SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
}

using AbsurdValues = Unbreakable<Absurdity>;

// The rows cover the ends of int, floats that ordinary arithmetic cannot repair, a number in text
// that is too long for an int, and text that is not valid UTF-8 and leaves a brace, a quote and a
// tag open.
INSTANTIATE_TEST_SUITE_P(Stored, AbsurdValues,
                         testing::Values(Absurdity{"Highest", Ints::max()}, Absurdity{"Lowest", Ints::min()},
                                         Absurdity{"Infinite", Floats::infinity()},
                                         Absurdity{"NotANumber", Floats::quiet_NaN()},
                                         Absurdity{"Digits", "-9223372036854775808"},
                                         Absurdity{"BrokenText", "{\"\xff\xc3<color=\r\n"}),
                         kRowName);

TEST_P(AbsurdValues, LeaveEveryModePlayable) {
    game.Open("Home");
    // The keys are gathered here, while the game is still open, and the lambda keeps its own copy
    // for the restart.
    game.settings.prepare = [keys = StoredKeys()] {
        for (const std::string& key : keys) Store(key, GetParam().value);
    };
    game.Restart();
    game.Open("Home");
    // NaN fails both comparisons, so it cannot slip through as a volume.
    for (const float volume :
         {Ostrel::AudioManager::VolumeMusic().Value(), Ostrel::AudioManager::VolumeSound().Value()}) {
        EXPECT_THAT(volume, testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
    PlayEveryMode(game);
}

struct Damage {
    const char* name;
    // Called once for each regular file found in the data folder.
    void (*inflict)(const fs::path& file);
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The generator starts from the same seed for each file, so a failure can be repeated. Of 4096
// bytes the first 1024 stay and the other 3072 are overwritten. A file that cannot be read counts
// as empty.
void Scramble(const fs::path& file) {
    RandomGenerator random(1);
    std::string bytes = Files::Read(file).value_or("");
    // Past a database's header, which is the first thing that its reader checks.
    for (size_t i = bytes.size() / 4; i < bytes.size(); ++i) bytes[i] = static_cast<char>(random.Range(0, 256));
    Files::WriteAtomically(file, bytes);
}

// Keeps the first third, rounded down: 4096 bytes become 1365, and a file of one or two bytes
// becomes empty.
void CutShort(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 3);
}

// The file has to go first, as a directory cannot be created under a name that a file holds. The
// inner folder keeps the new one from being empty, so a plain remove cannot clear it away.
void MakeFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directories(file / "inner");
}

using DamagedFiles = Unbreakable<Damage>;

INSTANTIATE_TEST_SUITE_P(Stored, DamagedFiles,
                         testing::Values(Damage{"Scrambled", Scramble}, Damage{"CutShort", CutShort},
                                         Damage{"TurnedIntoFolders", MakeFolder}),
                         kRowName);

TEST_P(DamagedFiles, LeaveEveryModePlayable) {
    const fs::path folder = game.settings.game.settings.dataDir;
    game.Open("MiniGame_GoosedTower");
    // The game is stopped before its files are touched, so that it starts afresh on the damaged
    // ones.
    game.Quit();
    Files::WriteAtomically(folder / "remote-config.json", R"({"some": 1, "other": "setting"})");
    // The paths are collected before any damage, because MakeFolder adds directories and the
    // iterator need not cope with a tree that changes under it.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Without this the test could pass with the database never damaged.
    ASSERT_THAT(files, testing::Contains(folder / "prefs.db"));
    std::ranges::for_each(files, GetParam().inflict);

    game.Restart();
    PlayEveryMode(game);
}

TEST(UnwritableDataFolder, LeavesEveryModePlayableAndWarnsOnce) {
    // Permissions would not stop an administrator.
    drive::Driver game({.game = {.settings = {.dataDir = "/dev/null/fablerun"}}, .fps = 30});
    PlayEveryMode(game);
    game.Quit();
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    // Read after quitting, so that warnings from the shutdown count too. A second matching line,
    // such as one for each save, fails the test.
    EXPECT_THAT(game.log.Lines(Log::Level::Warning), testing::Contains(testing::HasSubstr("cannot be saved")).Times(1));
}

}  // namespace
}  // namespace play
