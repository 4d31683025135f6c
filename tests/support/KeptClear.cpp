/*
 * Judges where a world text is drawn against the screen rectangles of named controls. Each trial
 * turns a pixel into a point 10 m ahead of the main camera, has the caller's callback stand the
 * text there, and compares two rectangles: the natural one shows that the trial is a real one, and
 * the drawn one is what gets judged. Camera and screen are read afresh at each use, so nothing is
 * carried between trials.
 */
#include "support/KeptClear.h"

#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace support {

using namespace engine;

namespace {

View Eye() {
    const Camera& camera = *Camera::Main();
    return {camera.transform.Position(), camera.transform.Rotation(),
            camera.ProjectionMatrix(Screen::Current().Aspect())};
}

/// The point `depth` metres ahead that the camera shows at that pixel.
Vec3 SeenAt(const View& eye, Vec2 pixel, float depth) {
    // Maps the pixel to -1..1 across the screen: the middle gives 0, a point straight ahead, and
    // the left edge gives -1, a full spread to the side. Spread grows with depth, hence the last
    // factor.
    const Vec2 across = (pixel / Screen::Current().Size() * 2.0f - 1.0f) * eye.spread * depth;
    return eye.position + eye.rotation * Vec3(across, depth);
}

bool IsOnScreen(const Rect& rect) {
    const Vec2 screen = Screen::Current().Size();
    return rect.x >= 0 && rect.y >= 0 && rect.Max().x <= screen.x && rect.Max().y <= screen.y;
}

}  // namespace

Rect ControlRect(std::string_view name) {
    // The banner's name is an alias, not an object's name: its rectangle is that of the plate
    // inside the advert.
    const Ref<SceneObject> control =
        name == kBanner ? Scenes::FindObject("AdvertBanner")->Find("plate") : Scenes::FindObject(name);
    return control->Get<RectTransform>()->ScreenRect();
}

void ExpectKeptClear(std::span<const std::string_view> controls,
                     const std::function<const WorldCanvasRenderer&(Vec3 point)>& standAt) {
    const auto expectClearOfAll = [&](const Rect& drawn, std::string_view where) {
        EXPECT_TRUE(IsOnScreen(drawn)) << "put on " << where << ", it is cut by the screen's edge";
        for (const std::string_view other : controls) {
            EXPECT_FALSE(drawn.Overlaps(ControlRect(other))) << "put on " << where << ", it covers " << other;
        }
    };
    // Half off the screen at either side, at mid height, where no control is.
    const Vec2 screen = Screen::Current().Size();
    for (const auto& [side, place] :
         {std::pair("the left edge", Vec2(0, screen.y / 2)), {"the right edge", screen / Vec2(1, 2)}}) {
        const WorldCanvasRenderer& text = standAt(SeenAt(Eye(), place, 10));
        const std::optional<Rect> natural = text.ScreenRect(Eye());
        // Without this a text that fits anyway would pass untested. A failed assertion leaves the
        // function, so later trials are skipped too.
        ASSERT_TRUE(natural && !IsOnScreen(*natural)) << side << ": the fixture does not cut it";
        const std::optional<Rect> drawn = text.DrawnRect(Eye());
        ASSERT_TRUE(drawn) << side << ": a little move brings it in";
        expectClearOfAll(*drawn, side);
    }
    for (const std::string_view control : controls) {
        const Rect rect = ControlRect(control);
        // Picks the edge facing the middle. On a screen 720 high, a control from y 20 to 120 has
        // its centre at 70, below 360, so the edge is at 120.
        const bool low = rect.Center().y < Screen::Current().Size().y / 2;
        const Vec2 edge(rect.Center().x, low ? rect.Max().y : rect.y);
        for (const Vec2 place : {rect.Center(), edge}) {
            const WorldCanvasRenderer& text = standAt(SeenAt(Eye(), place, 10));
            const std::optional<Rect> natural = text.ScreenRect(Eye());
            ASSERT_TRUE(natural && natural->Overlaps(rect)) << control << ": the fixture misses it";
            const std::optional<Rect> drawn = text.DrawnRect(Eye());
            if (place == edge) {
                ASSERT_TRUE(drawn) << control << " is grazed, and a little move clears it";
            }
            if (!drawn) continue;
            expectClearOfAll(*drawn, control);
            // A text 200 wide and 50 high may move by less than 800 pixels.
            EXPECT_LT(Length(drawn->Center() - natural->Center()), 4 * std::max(natural->height, natural->width))
                << "it stays by its place";
        }
    }
}

}  // namespace support
