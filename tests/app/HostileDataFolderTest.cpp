#include <csignal>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/Process.h"
#include "support/TestApp.h"
#include "support/Unprivileged.h"

namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;
using support::Process;
using support::Program;

/// A log that a copy of the game left beside its store when it was killed.
std::string StrangersLog() {
    return Files::Read("tests/engine/storage/stores/logged.db-wal").value();
}

fs::path Named(const fs::path& store, std::string_view suffix) {
    return fs::path(store) += suffix;
}

/// The store takes a value again, and has it after a restart.
void SavesAgain(support::TestApp& test) {
    Prefs::SetInt("Coins", 6);
    test.Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 6) << "the game saves again";
}

/// A copy that could not make its data folder plays on, and neither makes nor writes it once another copy holds it.
void AnUnheldCopyKeepsNothing() {
    const TemporaryFolder folder;
    const fs::path parent = folder.path / "parent";
    const fs::path data = parent / "data";
    fs::create_directory(parent);
    fs::permissions(parent, fs::perms::owner_read | fs::perms::owner_exec);
    drive::DriverSettings settings;
    settings.game.settings.dataDir = data;
    const engine::Log::Capture log;
    drive::Driver unheld(settings);
    fs::permissions(parent, fs::perms::owner_all);
    const Files::FolderLock other(data);
    unheld.Open("MiniGame_FrogJump");
    unheld.Autoplay(3);
    Prefs::SetInt("Coins", 6);
    App::Current().NotifyPause(true);
    unheld.Quit();
    EXPECT_TRUE(fs::is_empty(data)) << "the other copy's folder is as that copy left it";
    EXPECT_THAT(log.Lines(engine::Log::Level::Warning), Contains(HasSubstr("Progress cannot be saved")));
}

void AFolderAtTheStoresNameIsSetAsideWhole() {
    support::TestApp test;
    const fs::path store = test.dataFolder.path / "prefs.db";
    fs::create_directory(store);
    std::ofstream(store / "kept") << "a player's file";
    SavesAgain(test);
    EXPECT_EQ(Files::Read(Named(store, ".damaged-1") / "kept"), "a player's file");
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
}

void AnEmptyStoreBesideAStrangersLogKeepsThatLog() {
    support::TestApp test;
    const fs::path store = test.dataFolder.path / "prefs.db";
    std::ofstream{store};
    Files::WriteAtomically(Named(store, "-wal"), StrangersLog());
    SavesAgain(test);
    EXPECT_EQ(Files::Read(Named(store, ".damaged-1")), "");
    EXPECT_TRUE(Files::Read(Named(store, ".damaged-1-wal")) == StrangersLog());
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
}

void SettingAsideSparesTheLogThatOutlivedAnEarlierCasualty() {
    support::TestApp test;
    const fs::path store = test.dataFolder.path / "prefs.db";
    Files::WriteAtomically(store, std::string(5000, 'x'));
    Files::WriteAtomically(Named(store, "-wal"), StrangersLog());
    Files::WriteAtomically(Named(store, ".damaged-1-wal"), "an earlier casualty's log");
    SavesAgain(test);
    EXPECT_TRUE(Files::Read(Named(store, ".damaged-1-wal")) == "an earlier casualty's log");
    EXPECT_TRUE(Files::Read(Named(store, ".damaged-2")) == std::string(5000, 'x'));
    EXPECT_TRUE(Files::Read(Named(store, ".damaged-2-wal")) == StrangersLog());
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
}

/// Root may write any file, so the index is mended only for a user.
void AnIndexThatLinksElsewhereChangesNothingThere() {
    support::TestApp test;
    const fs::path store = test.dataFolder.path / "prefs.db";
    Prefs::SetInt("Coins", 1);
    test.Quit();
    const TemporaryFolder elsewhere;
    const fs::path target = elsewhere.path / "someone else's";
    std::ofstream(target) << "not the game's";
    constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(target, kReadOnly);
    fs::create_symlink(target, Named(store, "-shm"));
    test.Restart();
    SavesAgain(test);
    EXPECT_EQ(fs::status(target).permissions(), kReadOnly);
    EXPECT_EQ(Files::Read(target), "not the game's");
    EXPECT_EQ(fs::read_symlink(Named(store, ".damaged-1-shm")), target) << "set aside with its store";
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
}

/// The name of a folder that another copy holds can neither command the terminal nor forge a line, in either program.
void TheRefusalShowsTheFoldersNameHarmlessly() {
    const TemporaryFolder folder;
    const fs::path data = folder.path / "data\033]0;title\a\n12:00:00.000 E forged";
    std::ofstream(folder.path / "hold") << "wait 1\nstate\nwait 100000";
    std::ofstream(folder.path / "look") << "state";
    Process first({Program("fablerun-drive"), "--data-dir", data, folder.path / "hold"});
    while (!first.ReadLine().starts_with('{')) {
    }
    first.Signal(SIGSTOP);
    Process driver({Program("fablerun-drive"), "--data-dir", data, folder.path / "look"});
    EXPECT_EQ(driver.Wait(), 2);
    Process game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Program("fablerun"), "--data-dir", data});
    EXPECT_EQ(game.Wait(), 1);
    for (const std::string& output : {driver.output, game.output}) {
        EXPECT_THAT(output, HasSubstr("data?]0;title?\\n12:00:00.000 E forged; close it first"));
        EXPECT_THAT(output, Not(AnyOf(HasSubstr("\033"), HasSubstr("\a"), HasSubstr("\n12:00:00.000 E forged"))));
    }
    first.Signal(SIGKILL);
    first.Wait();
}

/// An exception's text comes from outside: here it names the data folder.
void AWarningShowsTheTagsInAnExceptionsText() {
    support::TestApp test;
    test.Quit();
    test.settings.dataDir = test.dataFolder.path / "<color=#FF0000>red";
    fs::create_directories(test.settings.dataDir / RemoteConfigService::kFileName);
    test.Restart();
    internal::CaptureStderr();
    RemoteConfigService::Current().FetchAndActivate({*test.app, [] {}});
    test.Run(1);
    EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr("<color=#FF0000>red/remote-config.json"));
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("is ignored")));
}

TEST(HostileDataFolder, NothingIsWrittenUnheldWhateverStandsAtTheStoresNameGoesAsideAndOutsideTextIsQuoted) {
    struct Case {
        const char* name;
        /// Root would not meet the fault.
        bool asUser;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"an unheld copy keeps nothing", true, AnUnheldCopyKeepsNothing},
        {"a folder at the store's name", false, AFolderAtTheStoresNameIsSetAsideWhole},
        {"an empty store beside a stranger's log", false, AnEmptyStoreBesideAStrangersLogKeepsThatLog},
        {"an earlier casualty's orphaned log", false, SettingAsideSparesTheLogThatOutlivedAnEarlierCasualty},
        {"an index that links elsewhere", true, AnIndexThatLinksElsewhereChangesNothingThere},
        {"the refusal names the folder", false, TheRefusalShowsTheFoldersNameHarmlessly},
        {"an exception's text in a warning", false, AWarningShowsTheTagsInAnExceptionsText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asUser) {
            support::AsUnprivileged(c.run);
        } else {
            c.run();
        }
    }
}

}  // namespace
