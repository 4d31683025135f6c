/*
 * Soaks the scenes of kModeScenes plus Home and TestScene, then drives a few awkward cases by
 * hand: scene changes in quick succession, an interface that has been hidden and a view left
 * tilted. The last test goes round the mode scenes again and again and holds object count and heap
 * use against an early round.
 */
#include <malloc.h>

#include "drive/Soak.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Query.h"
#include "play/Unbreakable.h"
#include "support/CourseFixture.h"

namespace play {
namespace {

using namespace engine;

using Mashing = Unbreakable<const char*>;

constexpr auto kSceneName = [](const auto& info) { return std::string(info.param); };
INSTANTIATE_TEST_SUITE_P(Modes, Mashing, testing::ValuesIn(kModeScenes), kSceneName);
INSTANTIATE_TEST_SUITE_P(Screens, Mashing, testing::Values("Home", "TestScene"), kSceneName);

TEST_P(Mashing, BreaksNothing) {
    drive::Soak(game, GetParam(), 120);
}

TEST(Opening, WorksWhileTheSceneIsChanging) {
    drive::Driver game;
    game.Open("MiniGame_Monkey");
    game.Click("btnSettings");
    game.Wait(1);
    game.Click("btnHome");
    game.Open("MiniGame_Fish");

    game.Open("Home");
    game.Click("btnSelectionMiniGame");
    game.Open("Home");
    game.Wait(5);
    EXPECT_EQ(Scenes::Active().name, "Home");
}

TEST(Opening, BringsBackAnInterfaceThatTheTesterPanelHid) {
    drive::Driver game;
    game.Open("MiniGame_Monkey");
    game.Dismiss();
    for (const char* button : {"btnCheat", "btnCheat", "btnOnOffUi", "btnClose"}) game.Click(button);
    // Without this check the last Open would prove nothing, as the interface might never have
    // gone.
    ASSERT_FALSE(ui::FindPressable("btnSettings"));
    game.Open("Home");
}

TEST(Autopilot, ShootsAWebFromAViewLeftTiltedDown) {
    support::CourseFixture game({R"({"kind": "web", "gap": 0, "span": 7, "height": 1})"});
    game.Dismiss();
    game.Drag({0, -300});
    EXPECT_TRUE(game.Autoplay(60).finished);
}

TEST(SceneChanges, LeaveNothingBehind) {
    constexpr int kRounds = 5;
    // The pool of sound players grows to the most that ever played at once.
    constexpr size_t kSlackObjects = 4, kSlackBytes = 200'000;
    drive::Driver game({.fps = 10});
    const auto visitAll = [&] {
        for (const char* scene : kModeScenes) {
            game.Open(scene);
            game.Wait(2);
        }
        game.Open("Home");
        game.Wait(10);
        game.log.Take(Log::Level::Info);
        game.log.Take(Log::Level::Warning);
        // uordblks leaves out the blocks that malloc maps on their own, such as large buffers;
        // hblkhd adds them.
        return std::pair(Scenes::ObjectCount(), mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    // The first round fills the caches.
    visitAll();
    const auto [objects, bytes] = visitAll();
    // Every round is held against the same second-round figures, so the slack is for all five
    // together: one object left behind each time passes four rounds and fails the fifth, with 5
    // over a slack of 4.
    for (int round = 0; round < kRounds; ++round) {
        const auto [objectsNow, bytesNow] = visitAll();
        EXPECT_LE(objectsNow, objects + kSlackObjects);
        EXPECT_LE(bytesNow, bytes + kSlackBytes);
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace play
