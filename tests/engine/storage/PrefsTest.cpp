#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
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

}  // namespace
}  // namespace engine
