/*
 * Tests the parser of the level table on good, bad and mutated text, and then the loaded table and
 * the stored progress in the real scene. The parser fills a vector passed by the caller and
 * reports a bad row with an exception naming the source and line.
 */
#include "Scripts/Logic/FishGrow/CSVReader.h"
#include "modes/fish/FishFixture.h"
#include "support/Fuzz.h"

namespace fish_test {

TEST(LevelTable, SkipsTheHeaderBlankLinesAndSpareFields) {
    std::vector<LevelData> rows;
    // The header would pass as a valid row, which shows that it is skipped by position and not by
    // content. Line ends of both kinds, padded numbers and a sixth field are accepted.
    ParseLevelTable("9,Header,9,9,9\r\n1,Blue Tang,10,30,2.5,spare\r\n \r\n 7,Eel, 15 ,60,3\n", "t.csv", rows);
    EXPECT_THAT(rows, ElementsAre(FieldsAre(1, "Blue Tang", 10, 30, 2.5f), FieldsAre(7, "Eel", 15, 60, 3.0f)));
}

TEST(LevelTable, ABadRowIsNamedByItsLineAndTheRowsBeforeItStay) {
    for (const std::string bad :
         {"2,b,1,2", "2,b,x,2,3", "2,b,1.5,2,3", "2,b,1,,3", "2,b,1,2,nan", "2,b,1,99999999999,3"}) {
        std::vector<LevelData> rows;
        EXPECT_THAT([&] { ParseLevelTable("h\n1,a,1,2,3\n\n" + bad + "\n3,c,1,2,3", "t.csv", rows); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("t.csv, line 4")))
            << bad;
        EXPECT_THAT(rows, SizeIs(1)) << bad;
    }
}

TEST(LevelTable, AMutatedTableGivesFiniteRowsOrNamesTheBadLine) {
    const std::string table = "level,name\r\n1,Minnow,10,30,2.0\r\n\n2,Blue Tang, 15 ,60,2.1,spare\n";
    support::Fuzz({table}, 10'000, [](const std::string& text) {
        std::vector<LevelData> rows;
        try {
            ParseLevelTable(text, "t.csv", rows);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), StartsWith("t.csv, line "));
            return false;
        }
        // A text with n line breaks has at most n + 1 lines, and the first is the header, which
        // leaves at most n rows.
        EXPECT_LE(std::ssize(rows), std::ranges::count(text, '\n'));
        for (const LevelData& row : rows) EXPECT_TRUE(std::isfinite(row.SpeedBoost));
        return true;
    });
}

TEST_F(Reef, TheTableIsReadOnceAndProgressSurvivesARestart) {
    Enter(3);
    // One point short of the bar, so any gain lifts the level. What remains is (bar - 1) + gain -
    // bar, or gain - 1, as expected after the restart.
    EnterAlone(6, Row(6).expToNextLevel - 1);
    EXPECT_EQ(LastFishLevel(), FishCharacterSkin::kLastIndex);
    Feed(2);

    game.Restart();
    // Opened directly, because Enter would overwrite the progress that is meant to survive.
    game.Open("MiniGame_Fish");
    EXPECT_EQ(Me().Level(), 7);
    EXPECT_EQ(Ui().levelText->text, "LV.7");
    EXPECT_TRUE(Says(std::to_string(Row(2).expGet - 1)));
}

TEST_F(Reef, AStoredLevelOutsideTheTableReadsAsTheNearestRow) {
    for (const auto& [stored, worn] : {std::pair(-4, 1), std::pair(99, 23)}) {
        Enter(stored);
        EXPECT_EQ(Me().Level(), worn);
        EXPECT_EQ(Manager().curentLevelData.level, worn);
    }
}

}  // namespace fish_test
