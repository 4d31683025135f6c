#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "support/FullDisk.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using namespace testing;

struct PrefsTest : Test, support::TestApp {
    const std::filesystem::path database = dataFolder.path / "prefs.db";
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    const Prefs::Values expected = {
        {"level", -7}, {"volume", 1.0f}, {"digits", "12"}, {"empty", ""}, {"it's odd", std::string("a\0é", 4)}};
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

TEST_F(PrefsTest, ADamagedDatabaseIsSetAsideWithOneWarning) {
    for (int i = 0; i < 500; ++i) Prefs::SetInt(fmt::format("key number {}", i), i);
    Quit();
    const std::string whole = Files::Read(database).value();
    const std::string half = whole.substr(0, whole.size() / 2);
    int casualties = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), half, half + std::string(half.size(), '\x7f')}) {
        Files::WriteAtomically(database, damaged);
        Restart();
        EXPECT_THAT(Prefs::All(), IsEmpty());
        Prefs::SetInt("fresh", 1);
        Restart();
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged")));
        EXPECT_TRUE(Files::Read(fmt::format("{}.damaged-{}", database.string(), ++casualties)) == damaged);
        Quit();
    }
}

/// What the store holds on the disk now, as a second reader sees it.
Prefs::Values OnDisk(const std::filesystem::path& database) {
    return PrefsDatabase(database, PrefsDatabase::Access::Read).ReadAll();
}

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
            Prefs::SetString(skin, std::string(100'000, 'u'));
            app->NotifyPause(true);
        }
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

TEST_F(PrefsTest, AForeignStoreIsSetAsideUntouched) {
    for (const char* fixture : {"foreign.db", "other-schema.db"}) {
        const std::string foreign = Files::Read(std::filesystem::path("tests/engine/storage/stores") / fixture).value();
        Quit();
        std::filesystem::remove_all(dataFolder.path);
        Files::WriteAtomically(database, foreign);
        Restart();
        EXPECT_THAT(Prefs::All(), IsEmpty()) << fixture;
        Prefs::SetInt("fresh", 1);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged"))) << fixture;
        EXPECT_TRUE(Files::Read(database.string() + ".damaged-1") == foreign) << fixture;
        EXPECT_FALSE(std::filesystem::exists(database.string() + ".damaged-1-wal")) << fixture;
    }
}

}  // namespace
}  // namespace engine
