/*
 * Checks that prefs survive restarts, full disks, damaged or foreign files, links and missing
 * permissions. Most tests set values through Prefs, bring about a failure, then restart or pause
 * the app and compare what Prefs returns with what a separate reader finds in the file. The
 * warnings are checked as exact lists, so one too many fails a test just as a missing one does.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/services/Journal.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/FullDisk.h"
#include "support/TestApp.h"
#include "support/Unprivileged.h"

namespace engine {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct PrefsTest : Test, support::TestApp {
    // Bases are built before members, so the app's data folder already has its path here.
    const std::filesystem::path database = dataFolder.path / "prefs.db";
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    // The length 4 counts "a", the zero byte and the two UTF-8 bytes of "é"; without it the string
    // would end at the zero.
    const Prefs::Values expected = {
        {"level", -7}, {"volume", 1.0f}, {"digits", "12"}, {"empty", ""}, {"it's odd", std::string("a\0é", 4)}};
    // Gives the key a string first, so the integer that follows has to replace the type as well as
    // the value.
    Prefs::SetString("level", "replaced");
    Prefs::SetInt("level", -7);
    Prefs::SetFloat("volume", 1);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", {});
    Prefs::SetString("it's odd", {"a\0é", 4});
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    EXPECT_EQ(Prefs::All(), expected);

    Restart();
    EXPECT_EQ(Prefs::All(), expected);
    EXPECT_EQ(Prefs::GetInt("digits", 3), 3) << "another type gives the fallback";

    Prefs::DeleteAll();
    Restart();
    EXPECT_THAT(Prefs::All(), IsEmpty());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

// Three kinds of damage: no database at all, one cut off halfway, and one whose first half is
// intact but whose second is junk. Each must be kept under the next number, .damaged-1 to
// .damaged-3, without overwriting an earlier one.
TEST_F(PrefsTest, ADamagedDatabaseIsSetAsideWithOneWarning) {
    for (int i = 0; i < 500; ++i) Prefs::SetInt(fmt::format("key number {}", i), i);
    // Closes the store before its file is read and replaced; the Quit at the end of each round
    // does the same for the next.
    Quit();
    const std::string whole = Files::Read(database).value();
    const std::string half = whole.substr(0, whole.size() / 2);
    int casualties = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), half, half + std::string(half.size(), '\x7f')}) {
        Files::WriteAtomically(database, damaged);
        Restart();
        EXPECT_THAT(Prefs::All(), IsEmpty());
        Prefs::SetInt("fresh", 1);
        // This second restart must open the new store without another warning, as the single one
        // expected below shows.
        Restart();
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged")));
        EXPECT_TRUE(Files::Read(fmt::format("{}.damaged-{}", database.string(), ++casualties)) == damaged);
        Quit();
    }
}

/// What the store holds on the disk now, as a second reader sees it.
Prefs::Values OnDisk(const std::filesystem::path& database) {
    // Opens a connection of its own, so it sees what has reached the file and not what Prefs still
    // holds in memory.
    return PrefsDatabase(database, PrefsDatabase::Access::Read).ReadAll();
}

// In the first round 6 is stored, 7 is held back by the full disk, the file still says 6, and the
// chance brings it to 7. The later rounds go on from there to 9.
TEST_F(PrefsTest, WhatAFullDiskHeldBackIsWrittenAtTheNextChance) {
    Scenes::Register("Next", [] {});
    const std::pair<const char*, std::function<void()>> chances[] = {
        {"the next write", [] { Prefs::SetInt("later", 1); }},
        {"a pause", [&] { app->NotifyPause(true); }},
        {"a scene change",
         [&] {
             Scenes::Load("Next");
             Frames();
         }},
    };
    int checkpoint = 6;
    for (const auto& [chance, take] : chances) {
        Prefs::SetInt("checkpoint", checkpoint);
        const std::string skin = fmt::format("skin {}", checkpoint);
        {
            const support::FullDisk full;
            Prefs::SetInt("checkpoint", ++checkpoint);
            // A second key held back beside the first: both must arrive, so keeping only the
            // latest write would not do.
            Prefs::SetString(skin, std::string(100'000, 'u'));
            // A chance that fails, as the disk is still full. It must neither lose the values nor
            // add a second warning.
            app->NotifyPause(true);
        }
        // There is room again by now, but nothing is written until one of the chances is taken.
        EXPECT_EQ(OnDisk(database).at("checkpoint"), Prefs::Value(checkpoint - 1)) << chance;
        take();
        const Prefs::Values stored = OnDisk(database);
        EXPECT_EQ(stored.at("checkpoint"), Prefs::Value(checkpoint)) << chance;
        EXPECT_TRUE(stored.contains(skin)) << chance;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved in"))) << chance;
    }
}

TEST_F(PrefsTest, AStoreThatCannotBeOpenedForWritingIsReadAndOpenedLater) {
    Prefs::SetInt("checkpoint", 13);
    Prefs::SetString("skin", "frog");
    Quit();
    {
        const support::FullDisk full;
        // Opening for writing fails here, yet the stored 13 must still be readable and the new 14
        // held until the pause after the disk has room.
        Restart();
        EXPECT_EQ(Prefs::GetInt("checkpoint"), 13);
        Prefs::SetInt("checkpoint", 14);
        app->NotifyPause(true);
    }
    EXPECT_EQ(OnDisk(database).at("checkpoint"), Prefs::Value(13));
    app->NotifyPause(true);
    EXPECT_THAT(OnDisk(database), (Prefs::Values{{"checkpoint", 14}, {"skin", "frog"}}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved in")));
}

TEST_F(PrefsTest, AStrangersStoreIsSetAsideByteForByteWithItsLogOrJournal) {
    // Tables that are not quite the game's, one that is still in its log, and one with a journal left hot; make.sh
    // in their folder makes them.
    const std::filesystem::path stores = "tests/engine/storage/stores";
    for (const char* fixture : {"foreign.db", "other-schema.db", "integer-key.db", "no-key.db", "rowid.db", "strict.db",
                                "check.db", "logged.db", "hot.db"}) {
        SCOPED_TRACE(fixture);
        Quit();
        // Clears what the last fixture left, so that each store is set aside as number 1 and meets
        // no log or journal of another.
        std::filesystem::remove_all(dataFolder.path);
        std::filesystem::create_directories(dataFolder.path);
        const char* suffixes[] = {"", "-wal", "-journal"};
        for (const char* suffix : suffixes) {
            const fs::path from = stores / (fixture + std::string(suffix));
            // SQLite finds a log or journal by the database's name plus the suffix, so they are
            // renamed along with it.
            if (std::filesystem::exists(from)) std::filesystem::copy_file(from, database.string() + suffix);
        }
        Restart();
        EXPECT_THAT(Prefs::All(), IsEmpty());
        Prefs::SetInt("Coins", 6);
        Prefs::SetString("skin", "frog");
        Restart();
        EXPECT_EQ(Prefs::All(), (Prefs::Values{{"Coins", 6}, {"skin", "frog"}}));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged")));
        for (const char* suffix : suffixes) {
            // Opening such a store in the usual way could fold in its log or roll back its journal
            // and so change the bytes. For a suffix the fixture lacks, neither side has a file, so
            // an extra one would fail here.
            EXPECT_EQ(Files::Read(database.string() + ".damaged-1" + suffix),
                      Files::Read(stores / (fixture + std::string(suffix))))
                << suffix;
        }
    }
}

TEST_F(PrefsTest, AStoreThatThePlayerLinksElsewhereIsKeptThere) {
    Prefs::SetInt("Coins", 1);
    Quit();
    const TemporaryFolder elsewhere;
    const fs::path real = elsewhere.path / "progress.db";
    fs::rename(database, real);
    fs::create_symlink(real, database);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 1);
    Prefs::SetInt("Coins", 2);
    Quit();
    // A save that put a new file in place of the old path would replace the link and leave the
    // real store at 1.
    EXPECT_TRUE(fs::is_symlink(database));
    EXPECT_EQ(OnDisk(real).at("Coins"), Prefs::Value(2));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST(PrefsAsAUserTest, AStoreThatOpensForReadingAloneCannotSaveUntilItCanBeWritten) {
    namespace fs = std::filesystem;
    support::AsUnprivileged([] {
        support::TestApp test;
        const fs::path database = test.dataFolder.path / "prefs.db";
        const auto permit = [&](fs::perms perms) { fs::permissions(database, perms); };
        constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        constexpr fs::perms kWritable = kReadOnly | fs::perms::owner_write;
        Prefs::SetInt("Coins", 1);
        test.Quit();
        permit(kReadOnly);
        test.Restart();
        EXPECT_EQ(Prefs::GetInt("Coins"), 1);
        Prefs::SetInt("Coins", 2);
        // The file can be written again, but 2 reaches it only at the pause; 3, set after that, is
        // there at once.
        permit(kWritable);
        test.app->NotifyPause(true);
        EXPECT_EQ(OnDisk(database).at("Coins"), Prefs::Value(2));
        Prefs::SetInt("Coins", 3);
        EXPECT_EQ(OnDisk(database).at("Coins"), Prefs::Value(3));
        EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved in")));

        // A run killed with a log beside the store, then one that could only read the store: SQLite makes the log's
        // index as unwritable as the store was.
        Prefs::SetInt("Coins", 4);
        // Copied while the app still runs, because a proper quit would fold the log into the
        // store. Put back after the quit, the pair looks as a killed run leaves it.
        const TemporaryFolder killed;
        for (const char* suffix : {"", "-wal"})
            fs::copy_file(database.string() + suffix, killed.path / ("prefs.db" + std::string(suffix)));
        test.Quit();
        for (const char* suffix : {"", "-wal"}) {
            fs::copy_file(killed.path / ("prefs.db" + std::string(suffix)), database.string() + suffix,
                          fs::copy_options::overwrite_existing);
        }
        permit(kReadOnly);
        test.Restart();
        // The 4 has to be found although the store cannot be written and may hold that value only
        // in its log.
        EXPECT_EQ(Prefs::GetInt("Coins"), 4);
        test.Quit();
        EXPECT_THAT(test.TakeWarnings(), ElementsAre(HasSubstr("cannot be saved")));
        // Asserted because the last part proves something only if the index really was left
        // read-only; the store must then become writable again without a warning.
        ASSERT_EQ(fs::status(database.string() + "-shm").permissions(), kReadOnly);
        permit(kWritable);
        test.Restart();
        Prefs::SetInt("Coins", 5);
        test.Quit();
        EXPECT_EQ(OnDisk(database).at("Coins"), Prefs::Value(5));
        EXPECT_THAT(test.TakeWarnings(), IsEmpty());
    });
}

TEST_F(PrefsTest, WarningsQuoteTheDataFolder) {
    // Looks like markup, so it would show if a warning altered or dropped the folder's name.
    const std::string tag = "<color=#FF0000>red";
    settings.dataDir = dataFolder.path / tag;
    Restart();
    testing::internal::CaptureStderr();
    Files::WarnNotSaving("the disk is full");
    Files::NoteSavingAgain();
    fs::create_directories(settings.dataDir / "journal.jsonl");  // a folder where the file would be
    Journal("journal.jsonl").Append({});
    Quit();
    Files::WriteAtomically(settings.dataDir / "prefs.db", std::string(5000, 'x'));
    Restart();
    // Reads the prefs so that the damaged file has been met before the capture ends.
    Prefs::All();
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved in"),
                                            HasSubstr("left untouched as"), HasSubstr("damaged")));
    std::istringstream lines(written);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_THAT(line, HasSubstr(tag)) << "shown as it is";
    // Four warnings in four lines: each keeps to one line and names the folder.
    EXPECT_EQ(count, 4);
}

}  // namespace
}  // namespace engine
