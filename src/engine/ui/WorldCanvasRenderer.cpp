#include "engine/ui/WorldCanvasRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

/// The share of the visible distance at which fading begins.
constexpr float kFadeFrom = 0.8f;
/// Little enough for words to stay readable, and their colours true, until they fade.
constexpr float kFogged = 0.3f;

struct PlainTexture {
    Texture white{1, 1, kWhite};
};

/// Pixels to a unit as seen from that far, in a few steps so that the atlas does not fill with sizes.
float DensityAt(float distance, float metresPerUnit) {
    const float seen = Screen::Current().Size().y * metresPerUnit / std::max(distance, 1.0f);
    return std::exp2(std::ceil(std::log2(std::clamp(seen, 0.25f, 2.0f))));
}

}  // namespace

float WorldCanvasRenderer::MetresPerUnit() const {
    return _canvas->metresPerUnit * std::abs(transform.Scale().y);
}

Bounds WorldCanvasRenderer::WorldBounds() const {
    return {transform.Position(), Vec3(_canvas ? Length(_canvas->rect.sizeDelta) / 2 * MetresPerUnit() : 0)};
}

void WorldCanvasRenderer::Submit(DrawList& list) const {
    if (!_canvas || !_canvas->IsRunning()) return;
    const Vec3 origin = transform.Position();
    const float distance = Distance(origin, list.view.position);
    const float fade = InverseLerp(_canvas->visibleDistance, _canvas->visibleDistance * kFadeFrom, distance);
    if (fade <= 0) return;

    std::vector<PlacedGraphic> graphics;
    PlaceGraphics(*_canvas, PlacedFor::Picture, graphics);
    _picture.Clear();
    Brush::DrawAll(_picture, graphics, DensityAt(distance, MetresPerUnit()));

    const Mat4 pose = Compose(origin, list.view.rotation, Vec3(MetresPerUnit()));
    for (const Overlay::Batch& batch : _picture.Batches()) {
        if (!list.BeginQuads(batch.texture ? *batch.texture : Global<PlainTexture>().white, WorldBounds())) return;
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
