/*
 * Compares the data folder with the README's table in both directions: what a short run writes
 * must be listed, and what is listed must be written, apart from two files. The names are parsed
 * from the README itself, so the table's layout matters to the test.
 */
#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/TemporaryFolder.h"
#include "support/CheckedDriver.h"

namespace play {
namespace {

using namespace testing;

/// The names in the first column of the README's table of the data folder.
std::set<std::string> ListedInTheReadme() {
    // The path is relative, so the test must run from the folder that holds the README. Otherwise
    // the set stays empty and the assertion on prefs.db fails.
    std::ifstream readme("README.md");
    std::set<std::string> listed;
    bool inSection = false;
    const std::regex name("`([^`]+)`");
    for (std::string line; std::getline(readme, line);) {
        // Another "## " heading ends the section, while a "### " heading does not.
        if (line.starts_with("## ")) inSection = line == "## Data and settings";
        if (!inSection || !line.starts_with("| `")) continue;
        // The search starts past the leading bar, so "| `a`, `b` | text" is cut to "| `a`, `b` "
        // and yields two names.
        const std::string first = line.substr(0, line.find('|', 1));
        for (auto match = std::sregex_iterator(first.begin(), first.end(), name); match != std::sregex_iterator();
             ++match) {
            listed.insert((*match)[1]);
        }
    }
    return listed;
}

TEST(DataFolder, HoldsWhatTheReadmeSaysAndTheReadmeListsWhatTheGameWrites) {
    const engine::TemporaryFolder data;
    {
        // The driver is destroyed at the end of this block, before the folder is listed.
        drive::DriverSettings settings;
        settings.game.settings.dataDir = data.path;
        support::CheckedDriver game(settings);
        game.Open("MiniGame_FrogJump");
        game.Autoplay(20);
        game.Open("MiniGame_Fish");
        game.Wait(3);
    }
    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
        written.insert(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    }
    const std::set<std::string> listed = ListedInTheReadme();
    ASSERT_THAT(listed, Contains("prefs.db")) << "the table is where the test looks for it";
    EXPECT_THAT(written, Each(AnyOfArray(std::vector(listed.begin(), listed.end()))));
    // The rest are written only by the SDK's test screen, or by the player.
    std::set<std::string> usual = listed;
    usual.erase("remote-pref.json");
    usual.erase("remote-config.json");
    EXPECT_THAT(usual, Each(AnyOfArray(std::vector(written.begin(), written.end()))));
}

}  // namespace
}  // namespace play
