/*
 * Renders the sample screens offscreen and counts pixels of known colours where the widgets should
 * be. The fixture gives the window and the Screen the same size, so an element's ScreenRect can be
 * used directly as an area of the picture. Each test run adds a hud, then a popup, then a gallery,
 * and takes a picture after each step. The colours are compared loosely and the counts have wide
 * margins.
 */
#include <cstdlib>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "support/SampleScreens.h"
#include "support/TestApp.h"

namespace engine::ui {
namespace {

// Counts pixels whose red, green and blue differ from the colour by less than 12 in sum; alpha is
// ignored. Corners are cut down to whole pixels, and the area has to lie within the picture
// because it is not clipped here.
int CountNear(const Texture& picture, const Rect& area, Color color) {
    const Pixel wanted = Pixel::From(color);
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Max().y); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Max().x); ++x) {
            const Pixel seen = picture.At(x, y);
            count += std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) < 12;
        }
    }
    return count;
}

/// Set FABLERUN_SHOTS to a folder to keep the pictures.
struct InterfaceLook : testing::TestWithParam<Vec2Int> {
    InterfaceLook() {
        Screen::Current().width = GetParam().x;
        Screen::Current().height = GetParam().y;
        SceneObject::Create("camera").Add<Camera>();
    }
    Texture Shoot(std::string_view name) {
        // Frames have to run first, so that what was just added is laid out before the picture is
        // taken.
        app.Frames();
        Texture picture = renderer.Capture();
        if (const char* folder = std::getenv("FABLERUN_SHOTS")) {
            // The width in the name keeps the pictures of the three screen sizes apart.
            picture.SavePng(fmt::format("{}/{}-{}.png", folder, name, picture.Width()));
        }
        return picture;
    }
    /// The share of the element's rectangle that shows that colour.
    static float Share(const Texture& picture, const SceneObject& screen, std::string_view element, Color color) {
        const Rect area = screen.Find(element)->Get<RectTransform>()->ScreenRect();
        return static_cast<float>(CountNear(picture, area, color)) / (area.width * area.height);
    }

    // Members are built in this order and before the constructor's body, so window, app and
    // renderer all exist when the camera is created.
    Window window{{.size = GetParam(), .offscreen = true}};
    support::TestApp app;
    Renderer renderer;
};

TEST_P(InterfaceLook, WidgetsAreDrawnWhereTheyAreTouched) {
    const SceneObject& hud = support::AddSampleHud();
    AddWorldText(SceneObject::Create("sign"), "text", {0, 0, 6}, "Checkpoint 7", 0.5f, palette::kCoral);
    const Texture playing = Shoot("hud");
    EXPECT_GT(Share(playing, hud, "objAction", palette::kGrass), 0.15);
    EXPECT_GT(Share(playing, hud, "label", kWhite), 0.01);
    const Vec2 middle = Screen::Current().Size() / 2.0f;
    // The sign hangs in the world and not on the hud, so it is looked for around the middle: x
    // from 512 to 768 and y from 288 to 432 at 1280 by 720.
    EXPECT_GT(CountNear(playing, Rect::Between(middle * 0.8f, middle * 1.2f), palette::kCoral), 500);

    const SceneObject& popup = support::AddSamplePopup();
    const Texture asking = Shoot("popup");
    // The button is still there, but the popup's dimming has shifted its colour beyond the
    // tolerance, so not one pixel matches.
    EXPECT_EQ(Share(asking, hud, "objAction", palette::kGrass), 0) << "dimmed";
    EXPECT_GT(Share(asking, popup, "content", palette::kCream), 0.5);
    EXPECT_GT(Share(asking, popup, "txtAsk", palette::kInk), 0.03);

    const Rect list = support::AddSampleGallery().Find("cards")->Get<RectTransform>()->ScreenRect();
    const Texture gallery = Shoot("gallery");
    // A strip just inside the list's right edge shows white, and one just outside shows none, so
    // the cards are cut off at the edge.
    EXPECT_GT(CountNear(gallery, {list.Max().x - 12, list.y, 10, list.height}, kWhite), 200);
    EXPECT_EQ(CountNear(gallery, {list.Max().x + 2, list.y, 10, list.height}, kWhite), 0) << "masked";
}

// Wide, nearly square and very wide: 16:9, 4:3 and 20:9.
INSTANTIATE_TEST_SUITE_P(Screens, InterfaceLook,
                         testing::Values(Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(2400, 1080)));

}  // namespace
}  // namespace engine::ui
