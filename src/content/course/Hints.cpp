#include "content/course/Hints.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/WorldCanvasRenderer.h"

namespace content {
namespace {

/// Pixels kept clear between a hint and what it rises above.
constexpr float kMargin = 6;
/// Metres: higher, a hint would leave the place that it speaks of.
constexpr float kHighest = 4;
/// How quickly a hint settles back, per second.
constexpr float kSettleRate = 2.5f;
/// Real seconds between looks for new bots and signs.
constexpr double kRescanSeconds = 0.5;
/// Rises are worked out again on top of each other this many times, for a pile of bodies and signs.
constexpr int kPasses = 4;

/// What may stand in front of a hint, shared by all the hints of a scene.
struct Obstacles {
    double scannedAt = -1e9;
    std::vector<Ref<Game::Character>> characters;
    std::vector<Ref<WorldCanvasRenderer>> signs;

    void Refresh() {
        if (Time::RealNow() - scannedAt < kRescanSeconds) return;
        scannedAt = Time::RealNow();
        characters = Scenes::FindAll<Game::Character>();
        signs = Scenes::FindAll<WorldCanvasRenderer>();
    }
};

/// Works out, for each picture, how high its hint must stand to be clear of whatever is in front of it.
class HintClearance final : public Component {
    void OnCreate() override {
        object.Get<Canvas>()->rise = [this](const View& view) { return RiseFor(view); };
    }
    void OnDestroy() override {
        if (const Ref<Canvas> canvas = object.Get<Canvas>()) canvas->rise = {};
    }

    /// It rises at once, and settles back by real time, however seldom it is drawn.
    float RiseFor(const View& view) {
        const double now = Time::RealNow();
        const auto elapsed = static_cast<float>(std::max(0.0, now - std::exchange(_drawnAt, now)));
        const float needed = NeededRise(view);
        const float settled = _rise + (needed - _rise) * (1 - std::exp(-kSettleRate * elapsed));
        _rise = std::max(needed, settled);
        return _rise;
    }

    [[nodiscard]] float NeededRise(const View& view) const {
        const auto& self = *object.Get<WorldCanvasRenderer>();
        const auto rectAt = [&](float rise) { return self.ScreenRect(view, kUp * rise); };
        const std::optional<Rect> atHome = rectAt(0), higher = rectAt(1);
        if (!atHome || !higher) return 0;
        const float pixelsPerMetre = higher->y - atHome->y;
        if (pixelsPerMetre < 1) return 0;  // seen from above, rising would not help

        Obstacles& obstacles = Global<Obstacles>();
        obstacles.Refresh();
        const float depth = Dot(transform.Position() - view.position, view.rotation * kForward);
        std::vector<Rect> inTheWay;
        for (const Ref<Game::Character>& character : obstacles.characters) {
            if (!character || !character->object.IsActive() || !character->CharacterSkin) continue;
            const Ref<MeshRenderer> body = character->CharacterSkin->skinRenderer;
            if (!body || !body->object.IsActive()) continue;
            const Bounds bounds = body->WorldBounds();
            if (Dot(bounds.center - view.position, view.rotation * kForward) >= depth) continue;
            if (const auto rect = ScreenRectOf(bounds, view)) inTheWay.push_back(*rect);
        }
        for (const Ref<WorldCanvasRenderer>& sign : obstacles.signs) {
            if (!sign || sign.Get() == &self || sign->object.Get<HintClearance>()) continue;
            if (const auto rect = sign->ScreenRect(view)) inTheWay.push_back(*rect);
        }

        float rise = 0;
        for (int pass = 0; pass < kPasses; ++pass) {
            const std::optional<Rect> rect = rectAt(rise);
            if (!rect) break;
            float clearFrom = rect->y;
            for (const Rect& obstacle : inTheWay) {
                if (obstacle.Overlaps(*rect)) clearFrom = std::max(clearFrom, obstacle.Max().y + kMargin);
            }
            if (clearFrom == rect->y) break;
            rise = std::min(rise + (clearFrom - rect->y) / pixelsPerMetre, kHighest);
        }
        return rise;
    }

    double _drawnAt = 0;
    float _rise = 0;
};

}  // namespace

Label& AddHint(SceneObject& parent, Vec3 localPosition, std::string text, float height, Color color) {
    Label& label = ui::AddWorldText(parent, "Hint", localPosition, std::move(text), height, color);
    label.object.Parent()->Add<HintClearance>();
    return label;
}

std::optional<View> MainCameraView() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return View(camera->transform.Position(), camera->transform.Rotation(),
                camera->ProjectionMatrix(Screen::Current().Aspect()));
}

std::optional<Rect> ScreenRectOf(const Bounds& bounds, const View& view) {
    const Vec2 screen = Screen::Current().Size();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec4 clip = view.toClip * Vec4(bounds.center + bounds.extents * sign, 1);
        if (clip.w <= 0) return std::nullopt;
        const Vec2 point = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

}  // namespace content
