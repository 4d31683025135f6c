/*
 * Checks that hints floating in the world are drawn clear of the player, of a title and of the
 * controls on the screen. A hint keeps its place and is lifted by a rise when something covers it,
 * so the tests compare two rectangles: the one at its own place, which must overlap the obstacle
 * for the test to mean anything, and the one with the rise added.
 */
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "ShellFixture.h"
#include "content/course/Hints.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/WorldCanvasRenderer.h"
#include "support/KeptClear.h"

namespace shell_test {
namespace {

struct HintsTest : ShellFixture {
    HintsTest() {
        game.Open(kSpider);
        game.Wait(1);
    }
    // Read afresh on each call, so the rectangles follow a camera that has moved. It throws if
    // there is no main camera.
    static View Eye() { return content::MainCameraView().value(); }
    static Bounds Body() { return Player::Instance()->character->CharacterSkin->skinRenderer->WorldBounds(); }
    static Rect BodyOnScreen() { return content::ScreenRectOf(Body(), Eye()).value(); }

    /// A hint on the line from the camera through the middle of the player's body, twice as far away.
    WorldCanvasRenderer& HintBehindThePlayer() {
        const Vec3 eye = Eye().position;
        const Vec3 place = eye + (Body().center - eye) * 2.0f;
        content::AddHint(SceneObject::Create("Sign"), place, "Jump high!", 0.5f);
        game.Frame();
        // Looked up by name, so this expects a single hint in the scene.
        return *Scenes::FindObject("HintCanvas")->Get<WorldCanvasRenderer>();
    }
    /// How high it is drawn in the next picture.
    static float Rise(const WorldCanvasRenderer& hint) { return hint.object.Get<Canvas>()->rise(Eye()); }
    // The rise is a distance in the world, so it is added before the projection to the screen.
    static Rect Drawn(const WorldCanvasRenderer& hint) { return hint.ScreenRect(Eye(), kUp * Rise(hint)).value(); }
};

TEST_F(HintsTest, RisesAboveThePlayerInFrontOfItAndSettlesBackOnceTheWayIsClear) {
    WorldCanvasRenderer& hint = HintBehindThePlayer();
    ASSERT_TRUE(hint.ScreenRect(Eye())->Overlaps(BodyOnScreen())) << "the fixture hides it";
    const Rect drawn = Drawn(hint);
    EXPECT_FALSE(drawn.Overlaps(BodyOnScreen()));
    // Screen heights count upwards: the lower edge of the hint may be at most 40 pixels above the
    // top of the body.
    EXPECT_LT(drawn.y, BodyOnScreen().Max().y + 40) << "no higher than it must";

    const float risen = Rise(hint);
    // Clears the way. The hint must keep more than half its rise after 0.1 seconds, yet be almost
    // down about three seconds later.
    Player::Instance()->character->object.SetActive(false);
    game.Wait(0.1);
    EXPECT_GT(Rise(hint), risen / 2) << "it does not drop at once";
    game.Wait(3);
    EXPECT_LT(Rise(hint), 0.05f);
}

TEST_F(HintsTest, RisesAboveATitleInTheWay) {
    WorldCanvasRenderer& hint = HintBehindThePlayer();
    // With the player hidden, only the title can make the hint rise.
    Player::Instance()->character->object.SetActive(false);
    game.Frame();
    const Vec3 place = hint.transform.Position();
    const Vec3 eye = Eye().position;
    // At 0.8 of the way from the camera to the hint, the title stands in front of it on the same
    // line of sight.
    ui::AddWorldText(SceneObject::Create("Gate"), "Title", eye + (place - eye) * 0.8f, "START", 1);
    game.Frame();
    game.Frame();
    const Rect title = Scenes::FindObject("TitleCanvas")->Get<WorldCanvasRenderer>()->ScreenRect(Eye()).value();
    ASSERT_TRUE(hint.ScreenRect(Eye())->Overlaps(title));
    EXPECT_FALSE(Drawn(hint).Overlaps(title));
}

/// The playing screen at 4:3, 16:9 and 21:9.
struct HintsOnScreen : HintsTest, WithParamInterface<Vec2Int> {
    HintsOnScreen() {
        // The base constructor has already opened the level, so the size changes under a running
        // scene, and the wait below gives the layout time to follow.
        Screen::Current().width = GetParam().x;
        Screen::Current().height = GetParam().y;
        Player::Instance()->character->object.SetActive(false);
        game.Wait(0.5);
    }
};

TEST_P(HintsOnScreen, AreDrawnClearOfEveryControlOrNotAtAll) {
    static constexpr std::string_view kControls[] = {"btnSettings", "progressBar", "btnSkipStage", "btnSkinShop",
                                                     "_objMove",    "objAction",   "btnAttack",    support::kBanner};
    SceneObject& sign = SceneObject::Create("Sign");
    const Label& label = content::AddHint(sign, kZero, "Jump high!", 0.5f);
    // The hint was added at zero under a sign that had not been moved, so placing the sign places
    // the hint. A frame runs before the renderer is handed back, so that it reflects the new
    // point.
    support::ExpectKeptClear(kControls, [&](Vec3 point) -> const WorldCanvasRenderer& {
        sign.transform.SetPosition(point);
        game.Frame();
        return *label.object.Parent()->Get<WorldCanvasRenderer>();
    });
}

// The height stays at 720, so only the width changes the shape of the screen.
INSTANTIATE_TEST_SUITE_P(Screens, HintsOnScreen, Values(Vec2Int(960, 720), Vec2Int(1280, 720), Vec2Int(1680, 720)));

}  // namespace
}  // namespace shell_test
