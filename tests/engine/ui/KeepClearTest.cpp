/*
 * Checks how a box is moved off the controls it would cover, and which rectangles of the interface
 * count as covering the world. The first half is plain geometry on fixed rectangles, with y
 * growing upwards. The second builds a canvas, runs frames and asks the Interface what it shows.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"
#include "support/TestApp.h"

namespace engine::ui {
namespace {

constexpr Rect kScreen{0, 0, 1280, 720};
constexpr Rect kBar{436, 652, 408, 48};
constexpr Rect kSkip{1160, 604, 96, 96};
constexpr Rect kSkins{1160, 474, 96, 96};

TEST(MoveClear, TakesTheShortestWayOutWithinReachAndOnTheScreen) {
    // A moved box keeps 6 away from a control but may touch the edge of the screen. Beside the
    // corner column, the box's right side goes from 1200 to 1160 - 6 = 1154, a move of -46. Under
    // the bar's end, left costs 460 - 430 = 30 and down costs 690 - 646 = 44, so left wins.
    const std::vector<Rect> controls{kBar, kSkip, kSkins};
    struct Case {
        const char* what;
        Rect box;
        Vec2 reach;
        std::optional<Vec2> move;
    };
    const Case cases[] = {
        {"clear already", {600, 300, 200, 40}, {100, 100}, Vec2(0)},
        {"under the bar, and cut by the top of the screen: down", {500, 690, 300, 50}, {100, 100}, Vec2(0, -94)},
        {"beside the corner column: left", {1100, 600, 100, 30}, {100, 100}, Vec2(-46, 0)},
        {"in the gap between two buttons: out of it sideways", {1170, 572, 60, 30}, {100, 100}, Vec2(-76, 0)},
        {"under the bar's end: past it, nearer than below", {400, 670, 60, 20}, {100, 100}, Vec2(-30, 0)},
        {"too deep for its reach", {1180, 620, 40, 20}, {40, 40}, std::nullopt},
        {"only a way off the screen", {1240, 480, 30, 80}, {40, 40}, std::nullopt},
        {"cut by the left edge: in", {-30, 300, 100, 30}, {100, 100}, Vec2(30, 0)},
        {"cut by the right edge by a button: in, and down off it", {1200, 470, 100, 40}, {100, 100}, Vec2(-20, -42)},
        {"further out than its reach", {-60, 300, 100, 30}, {40, 40}, std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<Vec2> move = MoveClear(test.box, controls, 6, test.reach, kScreen);
        ASSERT_EQ(move.has_value(), test.move.has_value()) << test.what;
        // No move was wanted and none was found, so there is nothing to measure.
        if (!move) continue;
        EXPECT_NEAR(move->x, test.move->x, 0.1f) << test.what;
        EXPECT_NEAR(move->y, test.move->y, 0.1f) << test.what;
        // The hand-worked moves could share a mistake with the code, so the result is also tested
        // for what matters: off the controls and wholly on the screen.
        const Rect moved = test.box.Moved(*move);
        for (const Rect& control : controls) EXPECT_FALSE(moved.Overlaps(control)) << test.what;
        EXPECT_TRUE(moved.x >= kScreen.x && moved.Max().x <= kScreen.Max().x && moved.y >= kScreen.y &&
                    moved.Max().y <= kScreen.Max().y)
            << test.what;
    }
}

struct Cover : testing::Test, support::TestApp {
    // The screen is shared state that outlives a test, so a size left by another one is put back
    // to the default. The rectangles expected below rest on 1280 by 720: the button's left edge is
    // 1280 - 24 - 96 = 1160.
    Cover() { Screen::Current() = {}; }

    SceneObject& root = SceneObject::Create("canvas").Add<Canvas>().object;
};

TEST_F(Cover, IsWhatTheScreenShowsOverTheWorldButTouchAreasLightsAndBackdrops) {
    AddButton(root, "button", At(kTopRight, {-24, -20}, {96, 96}), {});
    AddTitle(root, "title", At(kTop, {0, -100}, {300, 40}), "7/20");
    AddTitle(root, "blank", At(kTop, {0, -200}, {300, 40}), "");
    AddTouchArea(root, "look");
    AddGlow(root, "glow", At(kCenter, {0, 0}, {200, 200}));
    AddImage(root, "empty", At(kCenter, {0, 0}, {200, 200}), {Art::Shape::None});
    AddImage(root, "faded", At(kCenter, {0, 0}, {200, 200})).color = kWhite.WithAlpha(0);
    AddDimmer(root);
    Frames();

    // Only the button and the title with text count. The order is free, but one rectangle more,
    // such as that of the blank title or the faded image, fails the test.
    EXPECT_THAT(Global<Interface>().Cover(),
                testing::UnorderedElementsAre(Rect{1160, 604, 96, 96}, Rect{490, 580, 300, 40}));
}

}  // namespace
}  // namespace engine::ui
