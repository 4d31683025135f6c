/*
 * Checks measurements of sprites, renderers, scroll views and an orthographic camera against
 * numbers that follow from one shared sprite and a few placed objects. Layout is set up by hand in
 * each case, and the helpers are then asked for sizes, edges or positions.
 */
#include "engine/ui/Canvas.h"
#include "framework/core/ExtensionsCamera.h"
#include "framework/core/ExtensionsComponents.h"
#include "framework/core/ExtensionsRectTransform.h"
#include "framework/core/ExtensionsSprite.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

using namespace testing;
using support::Near;

struct ViewExtensionsTest : Test, support::TestApp {
    /// Two metres by one, with its pivot a quarter of the way along its lower edge.
    const Sprite sprite{std::make_shared<Texture>(400, 200), {100, 50, 200, 100}, {0.25f, 0}};
};

TEST_F(ViewExtensionsTest, SpritesAreMeasuredByTheirRectangleAndPivot) {
    // The sprite is 2 by 1, so filling 4 by 4 takes factors 2 and 4. With the flag below, the
    // larger factor serves both axes.
    EXPECT_THAT(GetScale(sprite, {4, 4}), Near({2, 4, 1}));
    EXPECT_THAT(GetScale(sprite, 4, 4, true), Near({4, 4, 1}));
    std::array<Vec2, 4> uv;
    GetUVs(sprite, uv[0], uv[1], uv[2], uv[3]);
    // The rectangle covers 100 to 300 of 400 pixels across and 50 to 150 of 200 up, hence 0.25 and
    // 0.75 on both axes.
    EXPECT_THAT(uv, ElementsAre(Vec2(0.25f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f), Vec2(0.75f)));
    EXPECT_THROW(GetUVs(nullptr, uv[0], uv[1]), std::invalid_argument);

    float left = -2, top = 1, right = 2, bottom = -1;
    FixPosByPivot(sprite, left, top, right, bottom, false, true);
    // The shift is a half less the pivot, times the size: 0.25 * 4 = 1 to the right, and 0.5 * 2 =
    // 1, which goes down because the last flag is set.
    EXPECT_THAT((std::array{left, top, right, bottom}), ElementsAre(-1, 0, 3, -2));
}

TEST_F(ViewExtensionsTest, RendererBoundsLeaveOutTheOriginAndInactiveChildren) {
    SceneObject& root = SceneObject::Create("root");
    EXPECT_EQ(GetRendererBounds(root).Size(), kZero);
    for (const float x : {10, 20, 90})
        root.AddChild("sign", {x, 5, 0}).Add<SpriteRenderer>(std::make_shared<Sprite>(sprite));
    root.Child(2).SetActive(false);
    // The pivot puts the left edge 0.5 before x = 10. Bounds grown from the origin would start at
    // 0 instead.
    EXPECT_THAT(GetRendererBounds(root).Min(), Near({9.5f, 5, 0}));
    // The second sign ends at 20 - 0.5 + 2. The inactive one at 90 would have stretched this to
    // 91.5.
    EXPECT_THAT(GetRendererBounds(root).Max(), Near({21.5f, 6, 0}));
}

TEST_F(ViewExtensionsTest, ElementsFillScrollAndProject) {
    SceneObject& canvas = SceneObject::Create("canvas").Add<Canvas>().object;
    ScrollView& scroll = canvas.AddChild("list").Add<ScrollView>();
    scroll.content = scroll.object.AddChild("content").Add<RectTransform>();
    scroll.content->pivot = scroll.content->anchorMin = scroll.content->anchorMax = {0, 1};
    SetHeight(*scroll.content, 1000);
    RectTransform& row = scroll.content->object.AddChild("row").Add<RectTransform>();
    TranslateY(row, 250);
    ScrollTo(scroll, row);
    // Measured from the bottom, the row is at 500 + 250 of 1000.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.75f, 1e-4);
    Fill(row);
    EXPECT_EQ(row.ScreenRect(), scroll.content->ScreenRect());

    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    camera.orthographic = true;
    camera.transform.SetPosition({3, 1, -10});
    SetWidth(camera, 8);
    scroll.rect.anchorMin = scroll.rect.anchorMax = {1, 1};
    // The top right corner lies half the width of 8 to the right of the camera's x of 3, and the
    // result falls on the plane z = 0.
    EXPECT_THAT(ToWorldPosition(scroll.rect, camera), Near({7, Top(camera), 0}));
}

}  // namespace
}  // namespace Ostrel
