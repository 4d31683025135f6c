/*
 * Loads the real asset tables and checks what the rest of the game takes for granted about them.
 * One test resolves the tables, prefabs, models and thumbnails and opens the mini games that are
 * not coming soon. The other protects stored preferences, where a skin's name serves as a key and
 * its id as a list position. The source folders are given as relative paths, so the tests must run
 * from the directory that holds src.
 */
#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "Scripts/Factory/FactoryAudio.h"
#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Factory/FactoryFablerun.h"
#include "Scripts/Factory/FactoryMiniGame.h"
#include "Scripts/Factory/FactoryPrefab.h"
#include "Scripts/Factory/FactoryTowerOfHell.h"
#include "Scripts/Factory/FactoryZadera.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "support/CheckedDriver.h"

namespace {

using namespace testing;
using namespace Game;

struct ShippedAssetsTest : Test {
    support::CheckedDriver game;
};

/// Every text in the code that stores preferences, and so every key that a run might ever write.
std::set<std::string> TextsInCode() {
    // Matches quoted texts made of letters, digits, underscores and spaces; one with a slash, such
    // as a path, is passed over.
    const std::regex quoted("\"([A-Za-z0-9_ ]+)\"");
    std::set<std::string> texts;
    for (const char* folder : {"src/Scripts", "src/ZorvikSdk"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                // The matches point into line, so each is copied into the set before the next
                // getline overwrites it.
                for (std::sregex_iterator at(line.begin(), line.end(), quoted), end; at != end; ++at)
                    texts.insert((*at)[1]);
            }
        }
    }
    return texts;
}

TEST_F(ShippedAssetsTest, EveryReferenceResolvesAndEveryOpenMiniGameLoads) {
    // Each of these throws, naming the file and the field.
    FactoryAudio::Asset();
    FactoryFablerun::Asset();
    FactoryTowerOfHell::Asset();
    FactoryZadera::Asset();
    for (const auto prefab :
         {FactoryPrefab::gameInit, FactoryPrefab::boomFX, FactoryPrefab::boomPrinceFX, FactoryPrefab::contiFx}) {
        EXPECT_TRUE(prefab());
    }
    EXPECT_TRUE(FactoryPrefab::Asset().princessPref());
    for (const Template& model : FactoryCharacterSkin::Asset().CharacterSkins) {
        EXPECT_TRUE(model.Instantiate().Get<CharacterSkin>());
    }
    for (const MiniGameRef& config : FactoryMiniGame::Configs()) {
        EXPECT_TRUE(config->Thumbnail());
        // A coming-soon game still needs its thumbnail, but its scene is not opened.
        if (config->IsComingSoon) continue;
        game.Open(config->SceneName);
        EXPECT_EQ(FactoryMiniGame::GetCurrent(), config);
    }
}

TEST_F(ShippedAssetsTest, SkinIdsArePositionsAndNamesAreKeysOfTheirOwn) {
    std::set<std::string> taken = TextsInCode();
    // Proves with three known texts that the search found something; with an empty set the checks
    // below would pass too easily.
    ASSERT_THAT(taken, IsSupersetOf({"Default", "MUSIC_VOLUME", "hasRated5Star"}));
    const FactoryCharacterSkin& all = FactoryCharacterSkin::Asset();
    for (const SkinList& skins : {all.SkinZaderaConfigs, all.SkinFrogConfigs, all.SkinGoosedConfigs,
                                  all.SkinDeeerDadiConfigs, all.SkinGoosedTowerConfigs}) {
        EXPECT_THAT(skins, Not(IsEmpty()));
        for (int id = 0; id < std::ssize(skins); ++id) {
            // A stored id is used as an index into the list, so inserting or reordering skins
            // without renumbering them would select the wrong one.
            EXPECT_EQ(skins[id]->IdSkin, id);
            // The set is shared by all five lists, so insert fails for a name that the code
            // already quotes or that another skin in any list has. A skin called Default would
            // fail.
            EXPECT_TRUE(taken.insert(skins[id]->SkinName).second) << skins[id]->SkinName;
        }
    }
}

}  // namespace
