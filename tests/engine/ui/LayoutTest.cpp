/*
 * Checks where elements land on the screen, what a touch hits there, how much area is drawn, and
 * how text is broken and parsed. Positions come straight from ScreenRect and HitTest, so most
 * tests need no frame to run. Drawing is measured without a window, by summing the triangles that
 * the interface puts into an overlay.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Query.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/Widgets.h"
#include "support/TestApp.h"

namespace engine::ui {
namespace {

struct Layout : testing::Test, support::TestApp {
    /// In square pixels.
    static float DrawnArea() {
        Overlay overlay;
        // The event makes its listeners fill this overlay, and three indices in a row form one
        // triangle.
        Overlay::EventFill().Raise(overlay);
        const auto corner = [&](size_t i) { return Vec3(overlay.Vertices()[overlay.Indices()[i]].position, 0); };
        float area = 0;
        for (size_t i = 0; i < overlay.Indices().size(); i += 3) {
            // The cross product of two sides is twice the triangle's area. Triangles that overlap
            // are counted twice.
            area += Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }

    SceneObject& root = SceneObject::Create("canvas").Add<Canvas>().object;
};

TEST_F(Layout, AnchorsHoldOnEveryScreen) {
    const RectTransform& corner = AddCard(root, "card", At(kTopRight, {-20, -10}, {100, 50})).rect;
    // The scale is the smaller of width / 1280 and height / 720. For 1024 by 768 that is 0.8, so
    // the card is 80 by 40 and its left edge is 1024 - 16 - 80 = 928. A screen without a size
    // falls back to a scale of 1.
    const std::pair<Vec2Int, Rect> cases[] = {{{1280, 720}, {1160, 660, 100, 50}},
                                              {{1024, 768}, {928, 720, 80, 40}},
                                              {{2400, 1080}, {2220, 990, 150, 75}},
                                              {{0, 0}, {-120, -60, 100, 50}}};
    for (const auto& [size, expected] : cases) {
        Screen::Current().width = size.x;
        Screen::Current().height = size.y;
        EXPECT_NEAR(Distance(corner.ScreenRect().Min(), expected.Min()), 0, 0.01);
        EXPECT_NEAR(Distance(corner.ScreenRect().Max(), expected.Max()), 0, 0.01);
    }
}

TEST_F(Layout, TouchesFollowScaleAndRotation) {
    SceneObject& arm = AddGroup(root, "arm");
    SceneObject& card = AddCard(arm, "card", At(kCenter, {100, 0}, {20, 20})).object;
    arm.transform.SetLocalScale(Vec3(2)).SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees and doubled, the card's centre goes from 100 to the right to 200 above
    // the middle, and it reaches 20 to each side. 19 and 219 are just inside its corner.
    EXPECT_EQ(HitTest({640 + 19, 360 + 219}), &card);
    // This is where the card would be if the arm's scale and rotation were ignored.
    EXPECT_FALSE(HitTest({740, 360}));
    arm.transform.SetLocalScale(kZero);
    EXPECT_FALSE(HitTest({640, 360}));
    EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(Layout, AGridClosesUpOverHiddenChildren) {
    SceneObject& grid = AddGrid(root, "grid", Stretch(), {100, 50}, 2, {10, 10}).object;
    for (int i = 0; i < 4; ++i) AddCard(grid, "card", Stretch());
    grid.Child(1).SetActive(false);
    // Two columns of 100 with a gap of 10 are 210 wide, so the grid starts at 640 - 105 = 535.
    // With child 1 hidden, child 2 takes the second cell at 535 + 110 = 645, and child 3 opens the
    // next row.
    EXPECT_EQ(grid.Child(2).Get<RectTransform>()->ScreenRect(), (Rect{645, 365, 100, 50}));
    EXPECT_EQ(grid.Child(3).Get<RectTransform>()->ScreenRect(), (Rect{535, 305, 100, 50}));
}

TEST_F(Layout, AFillCoversItsShare) {
    Image& image = AddImage(root, "image", At(kCenter, {0, 0}, {100, 100}));
    for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        // Eighths suit the radial fill too: in a square, an eighth of a turn from an edge's middle
        // ends at a corner and covers 50 * 50 / 2 = 1250, just an eighth of the area.
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            image.fill = fill;
            image.fillAmount = amount;
            EXPECT_NEAR(DrawnArea(), 100 * 100 * amount, 1);
        }
    }
}

TEST_F(Layout, TextWrapsAtSpacesOrShrinksToFit) {
    const float word = TextBlock::Set("word", {}, {999, 999}).size.x;
    const TextBlock wrapped = TextBlock::Set("word word\nword", {.alignment = kMidRight}, {word + 20, 999});
    EXPECT_FLOAT_EQ(wrapped.size.x, word);
    // Spaces and line breaks make no glyphs, so glyph 4 opens the second line and glyph 8 the
    // third. Aligned right in a box 20 wider than the word, a line starts at 20.
    EXPECT_NEAR(wrapped.glyphs[4].pen.x, 20, 1e-3);
    EXPECT_GT(wrapped.glyphs[4].pen.y, wrapped.glyphs[8].pen.y);

    const TextBlock shrunk = TextBlock::Set("word", {}, {word / 2, 999});
    EXPECT_THAT(shrunk.size.x, testing::AllOf(testing::Le(word / 2), testing::Gt(word * 0.45f)));
}

TEST(RichText, TagsNestAndWhatIsNoTagStaysText) {
    const std::vector<Letter> letters =
        ParseText("<color=#FF000080>é<size=50%><b>b</b></size></color>c\xE2\x82", 20, true);
    // The indices below need all four. The two bytes at the end are a character cut short and come
    // out as one replacement character.
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[0].code, U'é');
    EXPECT_EQ(letters[1].color, (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_TRUE(letters[1].bold && letters[1].size == 10);
    EXPECT_TRUE(!letters[2].bold && letters[2].size == 20 && !letters[2].color);
    EXPECT_EQ(letters[3].code, 0xFFFD);
    // A closing tag without an opening one is removed, but a tag with a bad or empty value stays
    // as text.
    EXPECT_EQ(WithoutTags("</size>1 < 2 <i>x</i> <color=#12> <size=> <"), "1 < 2 x <color=#12> <size=> <");
}

}  // namespace
}  // namespace engine::ui
