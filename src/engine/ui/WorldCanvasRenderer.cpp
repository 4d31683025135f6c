#include "engine/ui/WorldCanvasRenderer.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

/// The share of the visible distance at which fading begins.
constexpr float kFadeFrom = 0.8f;
/// Little enough for words to stay readable, and their colours true, until they fade.
constexpr float kFogged = 0.3f;

// Sizes on the screen, as multiples of a screen canvas's.
constexpr float kLargest = 1.5f;
constexpr float kSmallest = 0.65f;
/// What would be smaller than this by perspective is not enlarged but left out.
constexpr float kVanishing = 0.44f;
/// Pixels kept clear between its texts and the interface.
constexpr float kControlMargin = 6;

struct PlainTexture {
    Texture white{1, 1, kWhite};
};

/// Pixels to a unit at that size, in a few steps so that the atlas does not fill with sizes.
float DensityAt(float size) {
    const float seen = size * Screen::Current().Size().y / Canvas::kReferenceSize.y;
    return std::exp2(std::ceil(std::log2(std::clamp(seen, 0.25f, 2.0f))));
}

}  // namespace

float WorldCanvasRenderer::MetresPerUnit() const {
    return _canvas->metresPerUnit * std::abs(transform.Scale().y);
}

Bounds WorldCanvasRenderer::WorldBounds() const {
    return {transform.Position(), Vec3(_canvas ? Length(_canvas->rect.sizeDelta) / 2 * MetresPerUnit() : 0)};
}

std::optional<WorldCanvasRenderer::Placing> WorldCanvasRenderer::PlaceFor(const View& view, Vec3 offset) const {
    if (!_canvas || !_canvas->IsRunning()) return std::nullopt;
    const float depth = Dot(offset, view.rotation * kForward);
    if (depth <= _canvas->nearestDistance * kFadeFrom) return std::nullopt;
    const float metresPerScreenUnit = 2 * depth * view.spread.y / Canvas::kReferenceSize.y;
    const float natural = MetresPerUnit() / metresPerScreenUnit;
    const float fade = InverseLerp(_canvas->visibleDistance, _canvas->visibleDistance * kFadeFrom, Length(offset)) *
                       InverseLerp(_canvas->nearestDistance * kFadeFrom, _canvas->nearestDistance, depth) *
                       InverseLerp(kVanishing * kFadeFrom, kVanishing, natural);
    if (fade <= 0) return std::nullopt;
    return Placing{metresPerScreenUnit, std::clamp(natural, kSmallest, kLargest), fade};
}

std::optional<Rect> WorldCanvasRenderer::ScreenRect(const View& view, Vec3 shift) const {
    const Vec3 position = transform.Position() + shift;
    const std::optional<Placing> placing = PlaceFor(view, position - view.position);
    if (!placing) return std::nullopt;
    return RectAt(view, position, *placing);
}

std::optional<Rect> WorldCanvasRenderer::DrawnRect(const View& view) const {
    const std::optional<Spot> spot = SpotFor(view);
    if (!spot) return std::nullopt;
    return spot->rect;
}

Rect WorldCanvasRenderer::PictureBounds(float density) const {
    if (_boundsFrame == Time::FrameCount() && _boundsDensity == density) return _bounds;
    _boundsFrame = Time::FrameCount();
    _boundsDensity = density;
    // Its texts with their outlines and their plates, as drawn: the same graphics that `Submit` draws.
    std::vector<PlacedGraphic> graphics;
    PlaceGraphics(*_canvas, PlacedFor::Picture, graphics);
    Overlay picture;
    Brush::DrawAll(picture, graphics, density);
    Vec2 low(0), high(0);
    if (!picture.Vertices().empty()) {
        low = Vec2(std::numeric_limits<float>::max());
        high = Vec2(std::numeric_limits<float>::lowest());
    }
    for (const OverlayVertex& vertex : picture.Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _bounds = Rect::Between(low, high);
    return _bounds;
}

Rect WorldCanvasRenderer::RectAt(const View& view, Vec3 position, const Placing& placing) const {
    const Vec4 clip = view.toClip * Vec4(position, 1);
    const Vec2 screen = Screen::Current().Size();
    const Vec2 centre = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
    const float pixelsPerUnit = placing.size * screen.y / Canvas::kReferenceSize.y;
    const Rect bounds = PictureBounds(DensityAt(placing.size));
    return Rect::Between(centre + bounds.Min() * pixelsPerUnit, centre + bounds.Max() * pixelsPerUnit);
}

/// Where every running world canvas stands in one picture.
struct WorldCanvasRenderer::Layout {
    uint64_t frame = ~uint64_t{0};
    Vec3 eye{0};
    Quat facing{};
    Mat4 toClip{0};
    Vec2 screen{0};
    std::vector<std::pair<const WorldCanvasRenderer*, std::optional<Spot>>> spots;

    [[nodiscard]] bool IsFor(const View& view) const {
        return frame == Time::FrameCount() && eye == view.position && facing == view.rotation &&
               toClip == view.toClip && screen == Screen::Current().Size();
    }

    /// The nearest first, so that it keeps its place and the others give way to it.
    void LayOut(const View& view) {
        frame = Time::FrameCount();
        eye = view.position;
        facing = view.rotation;
        toClip = view.toClip;
        screen = Screen::Current().Size();
        spots.clear();

        struct Standing {
            const WorldCanvasRenderer* renderer;
            Vec3 position;
            float depth;
        };
        std::vector<Standing> standing;
        for (const Ref<Canvas>& canvas : Global<Interface>().canvases) {
            if (!canvas || canvas->space != Canvas::Space::World) continue;
            const Ref<WorldCanvasRenderer> renderer = canvas->object.Get<WorldCanvasRenderer>();
            if (!renderer) continue;
            const float rise = canvas->rise ? canvas->rise(view) : 0;
            const Vec3 position = renderer->transform.Position() + kUp * rise;
            standing.push_back({renderer.Get(), position, Dot(position - view.position, view.rotation * kForward)});
        }
        std::ranges::stable_sort(standing, {}, &Standing::depth);

        std::vector<Rect> taken = Global<Interface>().Cover();
        for (const Standing& text : standing) {
            std::optional<Spot> spot = text.renderer->SpotAmong(view, text.position, taken);
            if (spot) taken.push_back(spot->rect);
            spots.emplace_back(text.renderer, std::move(spot));
        }
    }
};

std::optional<WorldCanvasRenderer::Spot> WorldCanvasRenderer::SpotFor(const View& view) const {
    Layout& layout = Global<Layout>();
    if (!layout.IsFor(view)) layout.LayOut(view);
    const auto found = std::ranges::find(layout.spots, this, [](const auto& entry) { return entry.first; });
    if (found != layout.spots.end()) return found->second;
    // Not yet among the canvases, as in the frame it starts in: clear of the interface alone.
    const float rise = _canvas && _canvas->rise ? _canvas->rise(view) : 0;
    return SpotAmong(view, transform.Position() + kUp * rise, Global<Interface>().Cover());
}

std::optional<WorldCanvasRenderer::Spot> WorldCanvasRenderer::SpotAmong(const View& view, Vec3 position,
                                                                        std::span<const Rect> taken) const {
    const std::optional<Placing> placing = PlaceFor(view, position - view.position);
    if (!placing) return std::nullopt;
    const Rect rect = RectAt(view, position, *placing);

    const Vec2 screen = Screen::Current().Size();
    const float reach = _canvas->farthestMove * rect.height;
    const std::optional<Vec2> move =
        MoveClear(rect, taken, kControlMargin, Vec2(std::max(reach, rect.width), reach), {0, 0, screen.x, screen.y});
    if (!move) return std::nullopt;
    // A move on the screen is one across the view, at the text's depth.
    const float depth = Dot(position - view.position, view.rotation * kForward);
    position += view.rotation * Vec3(*move * (2 * depth * view.spread / screen), 0);
    return Spot{position - view.position, *placing, rect.Moved(*move)};
}

void WorldCanvasRenderer::Submit(DrawList& list) const {
    if (!list.view.Sees(WorldBounds())) return;
    const std::optional<Spot> spot = SpotFor(list.view);
    if (!spot) return;
    const Vec3 offset = spot->offset;
    const auto [metresPerScreenUnit, size, fade] = spot->placing;

    std::vector<PlacedGraphic> graphics;
    PlaceGraphics(*_canvas, PlacedFor::Picture, graphics);
    _picture.Clear();
    Brush::DrawAll(_picture, graphics, DensityAt(size));

    const Mat4 pose = Compose(list.view.position + offset, list.view.rotation, Vec3(size * metresPerScreenUnit));
    for (const Overlay::Batch& batch : _picture.Batches()) {
        // Over the world, so that no scenery and no body hides the words.
        if (!list.BeginQuads(batch.texture ? *batch.texture : Global<PlainTexture>().white, WorldBounds(), true)) {
            return;
        }
        // The list takes quads, so each triangle repeats its last corner.
        for (size_t first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
            for (const size_t corner : {0, 1, 2, 2}) {
                const OverlayVertex& vertex = _picture.Vertices()[_picture.Indices()[first + corner]];
                const Color color = vertex.color.WithAlpha(1) * (vertex.color.a * fade);
                list.corners.push_back({pose * Vec4(vertex.position, 0, 1), vertex.uv, Pixel::From(color), kFogged});
            }
            list.quads.back().cornerCount += 4;
        }
    }
}

}  // namespace engine
