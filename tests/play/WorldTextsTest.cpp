#include "Scripts/Item/ItemSkin.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Player/Player.h"
#include "content/course/Hints.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Query.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldCanvasRenderer.h"
#include "support/CheckedDriver.h"

namespace engine {
namespace {

/// A text placed in the world, as the frame shows it.
struct Shown {
    std::string text;
    /// What its quads cover on the screen, in pixels.
    Rect drawn;
    /// The share of its own pixels that the frame shows.
    float seen;
};

std::string TextOf(const WorldCanvasRenderer& renderer) {
    std::string text;
    for (const Ref<Label>& label : renderer.object.GetAllInChildren<Label>()) text += label->PlainText();
    return text;
}

/// Where the renderer's quads fall on the screen; none when it hands over nothing, or fades out so far that it is not
/// meant to be read.
std::optional<Rect> DrawnRect(const WorldCanvasRenderer& renderer, const View& view) {
    constexpr int kReadable = 128;
    DrawList list(view);
    renderer.Submit(list);
    if (std::ranges::none_of(list.corners, [](const auto& corner) { return corner.color.a >= kReadable; })) {
        return std::nullopt;
    }
    const Vec2 screen = Screen::Current().Size();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const DrawList::Corner& corner : list.corners) {
        const Vec4 clip = view.toClip * Vec4(corner.position, 1);
        const Vec2 point = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

/// Of the pixels that a text changes when drawn alone over the sky, the share that it also changes in the whole frame:
/// where something hides it, the frame is the same with it or without it.
float ShareShown(const Texture& alone, const Texture& sky, const Texture& whole, const Texture& without) {
    constexpr int kNoise = 12;
    const auto differ = [](Pixel p, Pixel q) {
        return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > kNoise;
    };
    int own = 0, shown = 0;
    for (size_t i = 0; i < alone.Pixels().size(); ++i) {
        if (!differ(alone.Pixels()[i], sky.Pixels()[i])) continue;
        ++own;
        shown += differ(whole.Pixels()[i], without.Pixels()[i]) ? 1 : 0;
    }
    return own > 0 ? static_cast<float>(shown) / static_cast<float>(own) : 0;
}

/// Draws the frame with only the drawables that `keep` picks.
Texture PictureWith(drive::Driver& game, const std::function<bool(const Drawable&)>& keep) {
    std::vector<Ref<Drawable>> off;
    for (const Ref<Drawable>& drawable : Scenes::FindAll<Drawable>()) {
        if (drawable->Enabled() && !keep(*drawable)) {
            drawable->SetEnabled(false);
            off.push_back(drawable);
        }
    }
    Texture picture = game.Display().Capture();
    for (const Ref<Drawable>& drawable : off) drawable->SetEnabled(true);
    return picture;
}

/// Every world text that the present frame draws, read from its quads and from pictures of the frame.
std::vector<Shown> ShownTexts(drive::Driver& game) {
    const View view = content::MainCameraView().value();
    std::vector<Shown> shown;
    std::optional<Texture> whole, sky;
    for (const Ref<WorldCanvasRenderer>& renderer : Scenes::FindAll<WorldCanvasRenderer>()) {
        const std::optional<Rect> drawn = DrawnRect(*renderer, view);
        if (!drawn) continue;
        if (!whole) {
            whole = PictureWith(game, [](const Drawable&) { return true; });
            sky = PictureWith(game, [](const Drawable&) { return false; });
        }
        const Drawable* self = renderer.Get();
        const Texture alone = PictureWith(game, [&](const Drawable& drawable) { return &drawable == self; });
        const Texture without = PictureWith(game, [&](const Drawable& drawable) { return &drawable != self; });
        shown.push_back({TextOf(*renderer), *drawn, ShareShown(alone, *sky, *whole, without)});
    }
    return shown;
}

/// The screen rectangles of what a finger can press, but for the look area behind them all and the tester's hidden
/// button.
std::vector<std::pair<std::string, Rect>> Controls() {
    const Vec2 screen = Screen::Current().Size();
    std::vector<std::pair<std::string, Rect>> controls;
    for (const ui::Pressable& pressable : ui::Pressables()) {
        const Ref<RectTransform> rect = pressable.object->Get<RectTransform>();
        if (!rect || pressable.name == "btnCheat") continue;
        const Rect box = rect->ScreenRect();
        if (box.width * box.height < screen.x * screen.y / 3) controls.emplace_back(pressable.name, box);
    }
    return controls;
}

/// With `FABLERUN_TEXT_PICTURES` set to a folder, each frame judged is kept there, named after the place and the
/// screen.
void ExpectReadable(drive::Driver& game, std::string_view where) {
    const Vec2 screen = Screen::Current().Size();
    if (const char* pictures = std::getenv("FABLERUN_TEXT_PICTURES")) {
        std::string name(where);
        std::ranges::replace(name, ' ', '-');
        std::erase_if(name, [](char c) { return c == ',' || c == '\''; });
        game.Shot(fmt::format("{}/{}-{}x{}.png", pictures, name, screen.x, screen.y));
    }
    const std::vector<Shown> shown = ShownTexts(game);
    const auto controls = Controls();
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& text = shown[i];
        const std::string what =
            fmt::format("{}: \"{}\" (at {} {}, {} by {}, {:.2f} seen)", where, text.text, text.drawn.x, text.drawn.y,
                        text.drawn.width, text.drawn.height, text.seen);
        // Less than a hair's breadth past an edge that it is laid along is not cut.
        constexpr float kHair = 0.01f;
        EXPECT_TRUE(text.drawn.x >= -kHair && text.drawn.y >= -kHair && text.drawn.Max().x <= screen.x + kHair &&
                    text.drawn.Max().y <= screen.y + kHair)
            << what << " is cut by the screen's edge";
        for (const auto& [name, rect] : controls)
            EXPECT_FALSE(text.drawn.Overlaps(rect)) << what << " is over " << name;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(text.drawn.Grown(1).Overlaps(shown[j].drawn)) << what << " touches \"" << shown[j].text << '"';
        }
        EXPECT_GT(text.seen, 0.9f) << what << " is partly hidden";
    }
}

bool IsShown(const std::string& text) {
    const std::optional<View> view = content::MainCameraView();
    if (!view) return false;
    return std::ranges::any_of(Scenes::FindAll<WorldCanvasRenderer>(), [&](const Ref<WorldCanvasRenderer>& renderer) {
        return TextOf(*renderer) == text && DrawnRect(*renderer, *view);
    });
}

/// Each mode's texts in the world where a first-time player meets them, at 4:3, 16:9, a tall screen and 21:9.
class WorldTexts : public testing::TestWithParam<Vec2Int> {
protected:
    static drive::DriverSettings SettingsFor(Vec2Int size) {
        drive::DriverSettings settings;
        settings.game.window.size = size;
        return settings;
    }
    support::CheckedDriver game{SettingsFor(GetParam())};
};

/// Now and in a few moments more of play, as the player comes nearer.
void ExpectReadableOnTheWay(drive::Driver& game, std::string_view where) {
    constexpr int kLooks = 3;
    constexpr double kApart = 1.5;
    ExpectReadable(game, where);
    for (int look = 1; look < kLooks; ++look) {
        game.Autoplay(kApart);
        ExpectReadable(game, fmt::format("{}, look {}", where, look));
    }
}

/// Once the view has come down from its flight over the course to the player, with the controls.
void AwaitTheControls(drive::Driver& game) {
    constexpr double kFlightSeconds = 8;
    game.Wait(kFlightSeconds);
    game.Dismiss();
    ASSERT_TRUE(ui::FindPressable("objAction"));
}

TEST_P(WorldTexts, AtTheFrogsStart) {
    game.Open("MiniGame_FrogJump");
    ASSERT_TRUE(game.WaitUntil([] { return IsShown("Hold jump, then let go!"); }, 20));
    ExpectReadable(game, "the flight over the frog's course");
    AwaitTheControls(game);
    ExpectReadable(game, "the frog's start");
}

TEST_P(WorldTexts, OnTheGooseCourse) {
    game.Open("MiniGame_Goosed");
    AwaitTheControls(game);
    ExpectReadable(game, "the goose's start");
    game.Autoplay(300, [] { return IsShown("Press the wing to fly!"); });
    ASSERT_TRUE(IsShown("Press the wing to fly!"));
    ExpectReadableOnTheWay(game, "the first flight");
    // Beside a checkpoint, where a narrow screen may leave it out of the picture.
    const auto nearASkin = [] {
        const Vec3 player = Game::Player::Instance()->character->transform.Position();
        return std::ranges::any_of(Scenes::FindAll<Game::ItemSkin>(), [&](const Ref<Game::ItemSkin>& skin) {
            return Length(skin->transform.Position() - player) < 6;
        });
    };
    game.Autoplay(300, [&] { return IsShown("New skin!") || nearASkin(); });
    ASSERT_TRUE(nearASkin() || IsShown("New skin!")) << "no skin on the way";
    ExpectReadableOnTheWay(game, "a new skin");
}

TEST_P(WorldTexts, OnTheReef) {
    game.Open("MiniGame_Fish");
    game.Wait(1);
    ExpectReadable(game, "the reef");
    for (int look = 0; look < 8; ++look) {
        game.Autoplay(2);
        ExpectReadable(game, fmt::format("the reef, look {}", look));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldTexts,
                         testing::Values(Vec2Int(480, 360), Vec2Int(960, 540), Vec2Int(1280, 720), Vec2Int(720, 1280),
                                         Vec2Int(1680, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace engine
