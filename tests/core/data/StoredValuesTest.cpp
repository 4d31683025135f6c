/*
 * Pins down what the game keeps between runs: key names, value types, defaults and the side
 * effects of storing a checkpoint. Values are written through their own objects and read back from
 * the raw Prefs as well, so one that lands under the wrong key shows up. The factory tests load
 * the shipped assets and check lookups, locks and the error for a bad skin list.
 */
#include "Scripts/Data/DataFablerun.h"
#include "Scripts/Data/DataFish.h"
#include "Scripts/Data/DataManager.h"
#include "Scripts/Data/DataSettings.h"
#include "Scripts/Data/DataTowerOfHell.h"
#include "Scripts/Factory/FactoryAudio.h"
#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Factory/FactoryFablerun.h"
#include "Scripts/Factory/FactoryMiniGame.h"
#include "Scripts/Factory/FactoryPrefab.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "engine/storage/Prefs.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using namespace DataManager;
using support::Playground;

// One expected entry: a stored value, the key it must be saved under and what it returns before
// anything is saved. The value is held by reference, so it must outlive the table.
template <class T>
struct Key {
    const StoredValue<T>& value;
    const char* name;
    T fallback;
};

// Checks a table of values of one type in a fresh game. Each default is read before its first Set;
// after the restart the whole of Prefs must match, so a missing, misspelt or extra key fails.
template <class T>
void ExpectStored(std::initializer_list<Key<T>> keys) {
    support::TestApp game;
    Prefs::Values expected;
    // The numbers run 21, 22, 23 and so on, so no two keys share one and none equals a default;
    // swapped keys can't go unnoticed.
    T next = 20;
    for (const Key<T>& key : keys) {
        EXPECT_EQ(key.value.Get(), key.fallback) << key.name;
        key.value.Set(++next);
        expected[key.name] = next;
    }
    game.Restart();
    EXPECT_EQ(Prefs::All(), expected);
    for (const Key<T>& key : keys) EXPECT_EQ(Prefs::Value(key.value.Get()), expected[key.name]) << key.name;
}

TEST(StoredValues, HaveTheirKeysTypesAndDefaultsAndSurviveARestart) {
    ExpectStored<float>({{soundVolume, "SOUND_VOLUME", 1}, {musicVolume, "MUSIC_VOLUME", 1}});
    // The spellings are part of the saved data: a value stored under one key can't be found under
    // another.
    ExpectStored<int>({
        {currentLevel, "CURRENT_LEVEL", 1},
        {currentIndexCheckpointZadera, "CURRENT_INDEX_CHECKPOINT_ZADERA", -1},
        {currentIndexCheckpointFrogJump, "CURRENT_INDEX_CHECKPOINT_FROGJUMP", -1},
        {currentIndexCheckPointGoosed, "CURRENT_INDEX_CHECKPOINT_GOOSED", -1},
        {currentIndexCheckpointGoosedTower, "CURRENT_INDEX_CHECKPOINT_GOOSEDTOWER", -1},
        {currentIndexCheckpointDeerDadi, "CURRENT_INDEX_CHECKPOINT_DEEROBBY", -1},
        {currentIndexCheckpointMonkey, "CURRENT_INDEX_CHECKPOINT_MONKEY", -1},
        {curentIndexChecpointObjectGoosed, "CURRENT_INDEX_CHECKPOINT_OBJECT_GOOSED", -1},
        {rewardEnabled, "REWARD_ENABLED", 1},
        {interEnabled, "INTER_ENABLED", 1},
        {bannerEnabled, "BANNER_ENABLED", 1},
        {vibrationVolume, "VIBRATION_VOLUME", 1},
        {startGameFrogJump, "START_GAME_FROGJUMP", 0},
        {startGameZadera, "START_GAME_ZADERA", 0},
        {DataFablerun::curentSkinIdZadera, "CURRENT_SKIN_ZADERA", 0},
        {DataFablerun::curentSkinIdFrogJump, "CURRENT_SKIN_FROGJUMP", 0},
        {DataFablerun::curentSkinIdGoosed, "CURRENT_SKIN_GOOSED", 0},
        {DataFablerun::curentSkinIdGoosedTower, "CURRENT_SKIN_GOOSED_TOWER", 0},
        {DataFablerun::curentSkinIdDeerDadi, "CURRENT_SKIN_DEER", 0},
        {DataFish::currenLevel, "CURRENT_LEVEL_FISH", 1},
        {DataFish::currenExp, "CURRENT_EXP", 0},
    });
}

TEST(StoredValues, CheckpointTenAsksForARating) {
    // Asking takes the Zadera or GoosedTower index, a value of exactly 10 and no rating yet. The
    // last four cases each break one of these.
    const struct {
        const StoredInt& index;
        int value, hasRated, asks;
    } cases[] = {{currentIndexCheckpointZadera, 10, 0, 1}, {currentIndexCheckpointGoosedTower, 10, 0, 1},
                 {currentIndexCheckpointZadera, 9, 0, 0},  {currentIndexCheckpointZadera, 11, 0, 0},
                 {currentIndexCheckpointZadera, 10, 1, 0}, {currentIndexCheckpointMonkey, 10, 0, 0}};
    for (const auto& [index, value, hasRated, asks] : cases) {
        // Each case needs Prefs of its own: the first leaves rateSecondTime at 1, which would
        // spoil the third.
        const Playground game;
        Prefs::SetInt("hasRated5Star", hasRated);
        index.Set(value);
        EXPECT_EQ(Prefs::GetInt("rateSecondTime"), asks) << index.key << value;
    }
}

struct Screen : Component, IProgressScreen {
    // Reading the value here shows that the new index is already stored when the screen is told.
    void UpdateProgress() override { shown.push_back(currentIndexCheckPointGoosed.Get()); }
    std::vector<int> shown;
};

TEST(StoredValues, ACheckpointRefreshesOnlyItsOwnModesScreen) {
    Playground game;
    game.Open(Mode::Goosed);
    // Set before the screen exists, so it must not appear in the list.
    currentIndexCheckPointGoosed.Set(1);
    const auto& screen = SceneObject::Create("Screen").Add<Screen>();
    game.Frames();
    currentIndexCheckPointGoosed.Set(2);
    currentIndexCheckpointFrogJump.Set(3);
    curentIndexChecpointObjectGoosed.Set(4);
    EXPECT_THAT(screen.shown, testing::ElementsAre(2));
}

TEST(DataBlocks, SettingsAreOneByteAndTheTowersIndexLastsOneRun) {
    support::TestApp game;
    // The length is given because a plain "\0" literal would make an empty string.
    EXPECT_EQ(DataSerializer::Serialize(*DataSettings::Instance()), std::string(1, '\0'));
    DataTowerOfHell::checkpointIndex().SetValue(4);
    game.Restart();
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().Value(), -1);
}

TEST(Factories, TheShippedAssetsLoad) {
    const Playground game;
    EXPECT_EQ(FactoryMiniGame::Configs().size(), 7);
    EXPECT_FALSE(FactoryMiniGame::GetCurrent());
    EXPECT_EQ(FactoryFablerun::aiCheckpointRange(), Vec2Int(-3, 5));
    EXPECT_TRUE(FactoryAudio::sfxUIButtonClick() && FactoryAudio::sfxBoom());
    EXPECT_TRUE(FactoryPrefab::boomFX() && FactoryPrefab::boomPrinceFX() && FactoryPrefab::contiFx());

    const SkinList& skins = FactoryCharacterSkin::Asset().SkinFrogConfigs;
    // Stored ids outside the list, such as -1 and 99, fall back to the first skin.
    for (const auto& [stored, id] : {std::pair{2, 2}, {-1, 0}, {99, 0}}) EXPECT_EQ(SkinAt(skins, stored)->IdSkin, id);
    EXPECT_FALSE(skins[0]->IsLocked());
    EXPECT_TRUE(skins[1]->IsLocked());
    skins[1]->UnLocked();
    EXPECT_FALSE(skins[1]->IsLocked());
}

TEST(Factories, ABadSkinListNamesItsFileAndField) {
    const Playground game;
    const auto skin = [](const char* material) {
        // Doubled braces are fmt's way to write a single one; the lone pair takes the material.
        return fmt::format(R"({{"name": "Twin", "model": "Models/Frog", "material": "{}"}})", material);
    };
    // The first list names an unknown material, the second repeats the name Twin.
    const std::pair<std::string, const char*> lists[] = {
        {skin("Nothing"), "material"}, {skin("Materials/Lily") + "," + skin("Materials/Lily"), "name"}};
    for (const auto& [list, field] : lists) {
        const auto json =
            JsonAsset::Parse(R"({"characterSkins": [], "skinFrogConfigs": [)" + list + "]}", "skins.json");
        // Parsing is done before this lambda runs, so the error has to come from Read.
        EXPECT_THAT([&] { FactoryCharacterSkin::Read(json); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(testing::HasSubstr("skins.json"), testing::HasSubstr(field))));
    }
}

}  // namespace
