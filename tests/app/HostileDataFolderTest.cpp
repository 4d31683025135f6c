/*
 * Puts the game's data folder into awkward states, such as links, pipes, damaged stores and a
 * folder that is replaced or cannot be made, and checks that the game plays on and leaves other
 * files as they were. Each scenario is a plain function with temporary folders of its own, and the
 * table at the end gives it a name and says whether it needs an unprivileged user. Most scenarios
 * about the store share an order: plant the files, let SavesAgain write and restart, then look at
 * what was set aside under a numbered ".damaged-" name and at the warnings.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "drive/Driver.h"
#include "engine/services/Journal.h"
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
    // The path is relative, so the tests must be started from the folder that holds `tests`. A
    // missing file throws here instead of giving an empty log.
    return Files::Read("tests/engine/storage/stores/logged.db-wal").value();
}

fs::path Named(const fs::path& store, std::string_view suffix) {
    // The suffix joins the last name and adds no path component: "prefs.db" with "-wal" gives
    // "prefs.db-wal".
    return fs::path(store) += suffix;
}

/// The store takes a value again, and has it after a restart.
void SavesAgain(support::TestApp& test) {
    Prefs::SetInt("Coins", 6);
    // Without the restart, a value held only in memory would pass for a saved one.
    test.Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 6) << "the game saves again";
}

/// The store as a run that kept a value left it.
fs::path StoreOfAFinishedRun(support::TestApp& test) {
    Prefs::SetInt("Coins", 1);
    // The app has quit when this returns, so a caller can change the files but must restart before
    // it uses Prefs.
    test.Quit();
    return test.dataFolder.path / "prefs.db";
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

/// Outside files that a name in the data folder leads to.
struct Elsewhere {
    /// Makes `file` another program's, which may only be read.
    void MakeReadOnlyFile() const {
        // Written before the mode is narrowed, since an ordinary user could not open the file for
        // writing afterwards.
        std::ofstream(file) << "not the game's";
        fs::permissions(file, kReadOnly);
    }
    void ExpectFileUntouched() const {
        // The mode is compared as well as the text, because the file's owner could make it
        // writable again without changing its content.
        EXPECT_EQ(fs::status(file).permissions(), kReadOnly);
        EXPECT_EQ(Files::Read(file), "not the game's");
    }

    // Must stay above `file`, which is initialized from its path.
    TemporaryFolder folder;
    fs::path file = folder.path / "someone else's";
};

/// A copy that could not make its data folder plays on, and neither makes nor writes it once another copy holds it.
void AnUnheldCopyKeepsNothing() {
    const TemporaryFolder folder;
    const fs::path parent = folder.path / "parent";
    const fs::path data = parent / "data";
    fs::create_directory(parent);
    // Without the write permission on the parent, `data` cannot be made in it. Root would pass
    // over this, hence the row for an unprivileged user.
    fs::permissions(parent, fs::perms::owner_read | fs::perms::owner_exec);
    drive::DriverSettings settings;
    settings.game.settings.dataDir = data;
    // Capturing starts before the driver does, so that a warning from its start is caught too.
    const engine::Log::Capture log;
    drive::Driver unheld(settings);
    // From here on the folder could be made, and the lock below makes it for another copy. The
    // first copy must still keep away from it.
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
    // The braces matter: with parentheses this would declare a variable called `store` instead of
    // making an empty file.
    std::ofstream{store};
    Files::WriteAtomically(Named(store, "-wal"), StrangersLog());
    SavesAgain(test);
    EXPECT_EQ(Files::Read(Named(store, ".damaged-1")), "");
    // Compared inside EXPECT_TRUE, so a failure does not print the binary log.
    EXPECT_TRUE(Files::Read(Named(store, ".damaged-1-wal")) == StrangersLog());
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
}

void SettingAsideSparesTheLogThatOutlivedAnEarlierCasualty() {
    support::TestApp test;
    const fs::path store = test.dataFolder.path / "prefs.db";
    // A run of 5000 x's is no database, so the store counts as damaged.
    Files::WriteAtomically(store, std::string(5000, 'x'));
    Files::WriteAtomically(Named(store, "-wal"), StrangersLog());
    // Only the log's name is taken for number 1, while ".damaged-1" itself is free. A number has
    // to be free for the whole set, so the store and its log both go to number 2.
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
    const fs::path store = StoreOfAFinishedRun(test);
    const Elsewhere elsewhere;
    elsewhere.MakeReadOnlyFile();
    // The run has quit by now; making the link would throw if something still had this name.
    fs::create_symlink(elsewhere.file, Named(store, "-shm"));
    test.Restart();
    SavesAgain(test);
    elsewhere.ExpectFileUntouched();
    // Reads the link itself, which shows that the link was moved and not the file it leads to.
    EXPECT_EQ(fs::read_symlink(Named(store, ".damaged-1-shm")), elsewhere.file) << "set aside with its store";
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
}

/// The name of a folder that another copy holds can neither command the terminal nor forge a line, in either program.
void TheRefusalShowsTheFoldersNameHarmlessly() {
    const TemporaryFolder folder;
    // A terminal would take the escape sequence up to the bell as an order to set its title, and
    // the text after the newline would look like a log line of its own.
    const fs::path data = folder.path / "data\033]0;title\a\n12:00:00.000 E forged";
    std::ofstream(folder.path / "hold") << "wait 1\nstate\nwait 100000";
    std::ofstream(folder.path / "look") << "state";
    Process first({Program("fablerun-drive"), "--data-dir", data, folder.path / "hold"});
    // The first line of JSON comes from `state`, so by then this copy has started and has the
    // folder.
    while (!first.ReadLine().starts_with('{')) {
    }
    // A stopped process still holds the folder but writes nothing more.
    first.Signal(SIGSTOP);
    Process driver({Program("fablerun-drive"), "--data-dir", data, folder.path / "look"});
    EXPECT_EQ(driver.Wait(), 2);
    Process game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Program("fablerun"), "--data-dir", data});
    EXPECT_EQ(game.Wait(), 1);
    for (const std::string& output : {driver.output, game.output}) {
        // The escape and the bell each come out as a question mark, and the newline as a backslash
        // and an n, so the name stays on one line.
        EXPECT_THAT(output, HasSubstr("data?]0;title?\\n12:00:00.000 E forged; close it first"));
        EXPECT_THAT(output, Not(AnyOf(HasSubstr("\033"), HasSubstr("\a"), HasSubstr("\n12:00:00.000 E forged"))));
    }
    // The script would wait for 100000 seconds more; this signal ends even a stopped process.
    first.Signal(SIGKILL);
    first.Wait();
}

/// An exception's text comes from outside: here it names the data folder.
void AWarningShowsTheTagsInAnExceptionsText() {
    support::TestApp test;
    test.Quit();
    test.settings.dataDir = test.dataFolder.path / "<color=#FF0000>red";
    // A folder stands at the file's name, so the file cannot be used and the exception's text
    // holds the path with the tag.
    fs::create_directories(test.settings.dataDir / RemoteConfigService::kFileName);
    test.Restart();
    // Starts after the restart, so that only output from the fetch onwards is checked.
    internal::CaptureStderr();
    RemoteConfigService::Current().FetchAndActivate({*test.app, [] {}});
    test.Run(1);
    EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr("<color=#FF0000>red/remote-config.json"));
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("is ignored")));
}

/// The warnings so far that name the data folder, or a file in it.
std::vector<std::string> WarningsNaming(drive::Driver& game, const fs::path& data) {
    // Lines are taken out of the log, so a later call gives only what came since. That is why each
    // of the two checks below expects a single warning.
    std::vector<std::string> warnings = game.log.Take(engine::Log::Level::Warning);
    std::erase_if(warnings, [&](const std::string& line) { return line.find(data.string()) == std::string::npos; });
    return warnings;
}

/// A copy that holds its folder and then finds it moved, removed or replaced by `change`, as it plays on and as it
/// starts again: nothing of it reaches whatever has the folder's name now, and each run says so once.
void AFolderThatIsNoLongerHeldGetsNothing(
    const std::function<void(const fs::path& data, const fs::path& away)>& change) {
    const TemporaryFolder folder;
    const fs::path data = folder.path / "data";
    drive::DriverSettings settings;
    settings.game.settings.dataDir = data;
    drive::Driver game(settings);
    game.Open("MiniGame_FrogJump");
    game.Autoplay(1);
    // The driver runs on with the folder it took at its start while the name comes to mean
    // something else.
    change(data, folder.path / "away");
    // Resolved after the change, so for a link this is the folder it leads to, where a write by
    // name would land.
    const fs::path now = fs::canonical(data);
    const auto play = [&] {
        game.Open("MiniGame_FrogJump");
        game.Autoplay(2);
        Prefs::SetInt("Coins", 6);
        Journal("analytics.jsonl").Append({{"event", "after"}});
        App::Current().NotifyPause(true);
    };
    play();
    EXPECT_THAT(WarningsNaming(game, data), ElementsAre(HasSubstr("moved, removed or replaced")));
    // The start's writers too: the attribution id, the install and session records, the launch count.
    game.Restart();
    play();
    game.Quit();
    EXPECT_THAT(WarningsNaming(game, data), ElementsAre(HasSubstr("moved, removed or replaced")));
    EXPECT_TRUE(fs::is_empty(now)) << "the folder that has the name now is as it was";
}

void TheFolderRenamedAwayWithASecondCopyAtItsName() {
    AFolderThatIsNoLongerHeldGetsNothing([](const fs::path& data, const fs::path& away) {
        fs::rename(data, away);
        // Static, so that the lock outlives this lambda and is still held while the first copy
        // plays on. The rename left nothing at the name, and taking the lock makes a new folder
        // there.
        static std::optional<Files::FolderLock> second;
        second.emplace(data);
    });
}

void TheFolderRemovedAndMadeAgain() {
    AFolderThatIsNoLongerHeldGetsNothing([](const fs::path& data, const fs::path&) {
        fs::remove_all(data);
        // The path is the same but the folder is another one, so comparing names would not reveal
        // the change.
        fs::create_directory(data);
    });
}

void TheFolderSwappedForALink() {
    AFolderThatIsNoLongerHeldGetsNothing([](const fs::path& data, const fs::path& away) {
        fs::rename(data, away);
        // Three places are in play: the held folder is now "away", the link has its old name, and
        // the link leads to the empty "away-other".
        fs::create_directory(fs::path(away) += "-other");
        fs::create_symlink(fs::path(away) += "-other", data);
    });
}

void AJournalThatLinksElsewhereIsSetAside() {
    support::TestApp test;
    const Elsewhere elsewhere;
    // The last line is left open, so a journal that followed the link and ended that line or added
    // to it would alter this text.
    std::ofstream(elsewhere.file) << "a line\nand one not ended";
    const fs::path journal = test.dataFolder.path / "analytics.jsonl";
    fs::create_symlink(elsewhere.file, journal);
    EXPECT_TRUE(Journal("analytics.jsonl").Append({{"event", "one"}}));
    EXPECT_EQ(Files::Read(elsewhere.file), "a line\nand one not ended");
    EXPECT_EQ(fs::read_symlink(Named(journal, ".damaged-1")), elsewhere.file);
    // The new journal begins with the new event, so nothing was carried over from the linked file.
    EXPECT_THAT(Files::Read(journal).value_or(""), StartsWith(R"({"event":"one")"));
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("left untouched")));
}

/// Neither program waits for a writer that never comes.
void APipeAtTheAttributionIdIsSetAside() {
    const TemporaryFolder folder;
    const fs::path id = folder.path / "attribution-id";
    ASSERT_EQ(mkfifo(id.c_str(), 0644), 0);
    std::ofstream(folder.path / "look") << "wait 1\nstate";
    // Opening a pipe to read normally blocks until a writer opens it. The limit of 20 seconds
    // turns such a hang into a nonzero status.
    Process driver({"timeout", "20", Program("fablerun-drive"), "--data-dir", folder.path, folder.path / "look"});
    EXPECT_EQ(driver.Wait(), 0) << driver.output;
    EXPECT_TRUE(fs::is_fifo(Named(id, ".damaged-1")));
    EXPECT_THAT(Files::Read(id).value_or(""), MatchesRegex("[0-9a-f]{32}\n"));
}

/// Root may write any file, so its mode is kept only for a user.
void ASecondNameAtTheLogChangesNothingElsewhere() {
    support::TestApp test;
    const fs::path store = StoreOfAFinishedRun(test);
    const Elsewhere elsewhere;
    elsewhere.MakeReadOnlyFile();
    // A hard link cannot be made at a name that is taken; removing a log that is not there does
    // nothing.
    fs::remove(Named(store, "-wal"));
    // Unlike a symbolic link, this name looks like a regular file. It shares content and mode with
    // the outside one, so a write or a change of mode through it would show there.
    fs::create_hard_link(elsewhere.file, Named(store, "-wal"));
    test.Restart();
    SavesAgain(test);
    elsewhere.ExpectFileUntouched();
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
}

void AStoreThatLinksToNothingIsSetAside() {
    support::TestApp test;
    test.Quit();
    const Elsewhere elsewhere;
    const fs::path store = test.dataFolder.path / "prefs.db";
    // The target was never made, so opening the store through this link could create a file
    // outside the data folder.
    fs::create_symlink(elsewhere.file, store);
    test.Restart();
    SavesAgain(test);
    // The link status is asked for, so even a dangling link at that place would count as something
    // made.
    EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere.file))) << "no store is made outside the data folder";
    EXPECT_EQ(fs::read_symlink(Named(store, ".damaged-1")), elsewhere.file);
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("links to nothing")));
}

void AStoreForANewerWriterIsSetAsideAndTheGameSaysWhy() {
    support::TestApp test;
    const fs::path store = StoreOfAFinishedRun(test);
    // Opened for reading as well, because output alone would empty the store.
    std::fstream header(store, std::ios::in | std::ios::out | std::ios::binary);
    // In an SQLite file the byte at offset 18 is the version that a writer must support. Only this
    // byte changes.
    header.seekp(18);
    header.put(3);
    // Closed first, so that the byte has reached the file when the app opens it.
    header.close();
    test.Restart();
    SavesAgain(test);
    EXPECT_TRUE(fs::is_regular_file(Named(store, ".damaged-1")));
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(AllOf(HasSubstr("newer version"), HasSubstr("damaged-1"))));
}

void AStoreLinkedElsewhereWithAPipeAtItsLogLeavesThePipe() {
    support::TestApp test;
    const fs::path store = StoreOfAFinishedRun(test);
    const Elsewhere elsewhere;
    // A rename works only within one file system, so both temporary folders must be on the same
    // one.
    fs::rename(store, elsewhere.file);
    fs::create_symlink(elsewhere.file, store);
    // The log belongs beside the file that the link leads to, so the pipe goes there and not into
    // the data folder.
    const fs::path pipe = Named(elsewhere.file, "-wal");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    test.Restart();
    SavesAgain(test);
    EXPECT_TRUE(fs::is_fifo(pipe)) << "left alone outside the data folder";
    EXPECT_EQ(fs::read_symlink(Named(store, ".damaged-1")), elsewhere.file);
    EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("damaged")));
}

/// A copy on a folder that it can neither make nor find plays, and says once that it saves nothing.
void PlaysWithoutSaving(const fs::path& data) {
    std::optional<drive::Driver> game;
    // The optional lets the driver be made inside the assertion and still live after it. A failed
    // assertion returns from this function, which must therefore be void.
    ASSERT_NO_THROW(game.emplace(drive::DriverSettings{.game = {.settings = {.dataDir = data}}, .fps = 30}));
    game->Open("MiniGame_FrogJump");
    game->Autoplay(3);
    Prefs::SetInt("Coins", 6);
    App::Current().NotifyPause(true);
    game->Quit();
    // Read after the quit, so that a second warning from the quit itself would be noticed.
    EXPECT_THAT(WarningsNaming(*game, data), ElementsAre(HasSubstr("Progress cannot be saved")));
}

void OneWarningForACopyThatCannotMakeItsFolder() {
    // Nothing can be made below a device file, even by root, so this row needs no unprivileged
    // user.
    PlaysWithoutSaving("/dev/null/fablerun");
}

void ANameTooLongForTheSystemPlaysWithoutSaving() {
    const TemporaryFolder folder;
    // Linux file systems commonly allow 255 bytes in a name, and this one has 300.
    PlaysWithoutSaving(folder.path / std::string(300, 'x'));
}

void ALoopOfLinksPlaysWithoutSaving() {
    const TemporaryFolder folder;
    // Each link leads to the other, so the system gives up on the path with an error. The first
    // may be made before its target exists.
    fs::create_symlink(folder.path / "b", folder.path / "a");
    fs::create_symlink(folder.path / "a", folder.path / "b");
    PlaysWithoutSaving(folder.path / "a" / "data");
}

struct Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    /// Root would not meet the fault.
    bool asUser;
    void (*run)();
};

// GoogleTest finds this by its name and prints the row with it, instead of the bytes of the
// struct.
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

class HostileDataFolder : public TestWithParam<Case> {};

TEST_P(HostileDataFolder, IsMetWithoutHarm) {
    if (GetParam().asUser) {
        support::AsUnprivileged(GetParam().run);
    } else {
        GetParam().run();
    }
}

// A scenario runs only if it has a row here. The flag is true where missing permissions are part
// of the setting.
INSTANTIATE_TEST_SUITE_P(
    Rows, HostileDataFolder,
    Values(Case{"AnUnheldCopyKeepsNothing", true, AnUnheldCopyKeepsNothing},
           Case{"AFolderAtTheStoresName", false, AFolderAtTheStoresNameIsSetAsideWhole},
           Case{"AnEmptyStoreBesideAStrangersLog", false, AnEmptyStoreBesideAStrangersLogKeepsThatLog},
           Case{"AnEarlierCasualtysOrphanedLog", false, SettingAsideSparesTheLogThatOutlivedAnEarlierCasualty},
           Case{"AnIndexThatLinksElsewhere", true, AnIndexThatLinksElsewhereChangesNothingThere},
           Case{"TheRefusalNamesTheFolder", false, TheRefusalShowsTheFoldersNameHarmlessly},
           Case{"AnExceptionsTextInAWarning", false, AWarningShowsTheTagsInAnExceptionsText},
           Case{"TheFolderRenamedAwayWithASecondCopyAtItsName", false, TheFolderRenamedAwayWithASecondCopyAtItsName},
           Case{"TheFolderRemovedAndMadeAgain", false, TheFolderRemovedAndMadeAgain},
           Case{"TheFolderSwappedForALink", false, TheFolderSwappedForALink},
           Case{"AJournalThatLinksElsewhere", false, AJournalThatLinksElsewhereIsSetAside},
           Case{"APipeAtTheAttributionId", false, APipeAtTheAttributionIdIsSetAside},
           Case{"ASecondHardNameAtTheLog", true, ASecondNameAtTheLogChangesNothingElsewhere},
           Case{"AStoreThatLinksToAMissingFile", false, AStoreThatLinksToNothingIsSetAside},
           Case{"AStoreHeaderAskingForANewerWriter", false, AStoreForANewerWriterIsSetAsideAndTheGameSaysWhy},
           Case{"AStoreLinkedElsewhereWithAPipeAtItsLog", false, AStoreLinkedElsewhereWithAPipeAtItsLogLeavesThePipe},
           Case{"OneWarningForACopyThatCannotMakeItsFolder", false, OneWarningForACopyThatCannotMakeItsFolder},
           Case{"ANameTooLongForTheSystem", false, ANameTooLongForTheSystemPlaysWithoutSaving},
           Case{"ALoopOfLinks", false, ALoopOfLinksPlaysWithoutSaving}),
    [](const TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
