/*
 * Uses the home screen as a player would, opening modes and pressing buttons, then reads the
 * effects back from the visible texts, the stored preferences, the active scene and the audio
 * players. The music test goes on into the levels to see that a track is neither restarted nor cut
 * off without need.
 */
#include "Scripts/Logic/BGM/BGMHelper.h"
#include "Scripts/Logic/MiniGame/MiniGameSelection.h"
#include "Scripts/Logic/MiniGame/MiniGameStatic.h"
#include "ShellFixture.h"
#include "content/sounds/Sounds.h"
#include "engine/platform/Screen.h"

namespace shell_test {
namespace {

using HomeTest = ShellFixture;

// Finds a player by its sound; the reference is empty if none is playing it, so tests use it as a
// yes or no.
Ref<AudioPlayer> Playing(const char* music) {
    return AudioManager::Find(content::Sound(music));
}

TEST_F(HomeTest, AChoiceIsLoggedAndKeptAndOnlyTheFirstReturnAsksForARating) {
    game.Open("Home");
    EXPECT_EQ(Prefs::GetInt("Default"), 1);
    EXPECT_FALSE(MiniGameStatic::Current());
    EXPECT_THAT(ui::VisibleTexts(), Contains(MatchesRegex("[5-9]K Online")));
    EXPECT_THROW(game.Open("MiniGame_Monkey"), drive::DriveError) << "it is coming soon";

    for (const bool firstReturn : {true, false}) {
        game.Open("MiniGame_Fish");  // the last, so the row has to scroll
        EXPECT_THAT(Sent(), HasRequest("start_minigame", "minigame_title=Hungry"));
        Click("btnSettings");
        Click("btnHome");
        game.Wait(2);
        EXPECT_EQ(Scenes::Active().name, "Home");
        EXPECT_EQ(CanPress("btnPack"), !firstReturn) << "the rating popup covers it";
        // The choice outlasts the return home, though nothing was chosen when the home screen
        // first opened.
        EXPECT_EQ(MiniGameStatic::Current()->SceneName, "MiniGame_Fish");
        game.Wait(600);
    }
}

TEST_F(HomeTest, TheListSlidesInToFortyPixels) {
    game.Open("Home");
    for (const auto& [width, height, startX] : {std::tuple(1280, 720, -563.68f), std::tuple(2400, 1080, -252.1f)}) {
        Screen::Current().width = width;
        Screen::Current().height = height;
        Scenes::Load("Home");
        // A single frame, so the position is read before the list has slid noticeably. The start
        // depends on the screen's size, the end does not.
        game.Frame();
        const auto x = [] { return Scenes::FindFirst<MiniGameSelection>()->content->LocalToScreen({0, 0}).x; };
        EXPECT_NEAR(x(), startX, 0.1f);
        game.Wait(1.1);
        EXPECT_NEAR(x(), 40, 0.1f);
    }
}

TEST_F(HomeTest, TheArrowsLeadToTheEndsOfTheList) {
    game.Open("Home");
    // The list starts at its left end. The first turn takes it to the right end, which is just the
    // state that the second turn expects, so the order of the pairs matters.
    for (const auto& [shown, hidden] :
         {std::pair("btnScrollRight", "btnScrollLeft"), {"btnScrollLeft", "btnScrollRight"}}) {
        EXPECT_FALSE(CanPress(hidden));
        Click(shown);
        game.Wait(1);
        EXPECT_FALSE(CanPress(shown));
    }
}

TEST_F(HomeTest, SwitchesActAtOnceAndSurviveARestart) {
    // Half volume still counts as on, so a single click has to bring it down to 0.
    Prefs::SetFloat("MUSIC_VOLUME", 0.5f);
    game.Open("Home");
    Click("btnSetting");
    // Sound is clicked twice and ends up on again, while music and vibration are clicked once and
    // end up off.
    for (const char* toggle : {"btnMusic", "btnSound", "btnSound", "btnVibration"}) Click(toggle);
    EXPECT_EQ(AudioManager::VolumeMusic().Value(), 0);
    EXPECT_EQ(AudioManager::VolumeSound().Value(), 1);

    game.Restart();
    game.Open("Home");
    EXPECT_EQ(AudioManager::VolumeMusic().Value(), 0);
    Click("btnSetting");
    std::vector<std::string> texts = ui::VisibleTexts();
    // Leaves only the labels of the switches, in the order in which they are shown.
    std::erase_if(texts, [](const std::string& text) { return text != "On" && text != "Off"; });
    EXPECT_THAT(texts, ElementsAre("Off", "On", "Off"));
}

TEST_F(HomeTest, ButtonsClickAndPacksCannotBeBought) {
    game.Open("Home");
    game.Click("btnPack");
    EXPECT_TRUE(Playing("Sounds/Button"));
    game.Wait(1);
    // The popup must leave its close button as the only thing to press, so there is no way to buy.
    EXPECT_THAT(ui::Pressables(), ElementsAre(Field(&ui::Pressable::name, "btnClose")));
}

TEST_F(HomeTest, MusicRunsOnUntilAnotherIsAskedFor) {
    game.Open(kSpider);
    EXPECT_FALSE(Playing("Music/Home"));
    const float began = Playing("Music/Spider")->PlayTime();
    Scenes::Load("MiniGame_Deer");
    game.Wait(1);
    // PlayTime is the moment the player started, so an equal value means that the music ran on
    // through the change of scene.
    EXPECT_EQ(Playing("Music/Spider")->PlayTime(), began);

    // The stopped player goes on to play a sound, which the music must not stop.
    BGMHelper::Play(nullptr);
    EXPECT_FALSE(Playing("Music/Spider"));
    AudioManager::Play(content::Sound("Sounds/Finish"));
    BGMHelper::Play(content::Sound("Music/Spider"));
    EXPECT_TRUE(Playing("Music/Spider"));
    // Would fail if starting the music stopped the player it had used before, which may by now be
    // playing this sound.
    EXPECT_TRUE(Playing("Sounds/Finish"));
}

}  // namespace
}  // namespace shell_test
