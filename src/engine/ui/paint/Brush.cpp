/*
 * Turns what a graphic draws into coloured, textured corners on the overlay. `DrawAll` gives each
 * visible graphic a new brush, so `cuts` starts empty and never leaks into the next graphic.
 * Fills, stretched sprites and the parts of a slice all end in `Quad`, which applies tint, fade,
 * cuts, placement and clip in one place.
 */
#include "engine/ui/paint/Brush.h"

#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr Color kGreyedTint{0.62f, 0.62f, 0.68f, 1};
/// In square units: a smaller plain area saves less than its own draw call costs.
constexpr float kWorthFillingPlain = 200 * 200;

/// What is left of a convex polygon.
std::vector<Vec2> AfterCut(const std::vector<Vec2>& polygon, const Brush::Cut& cut) {
    // Walks the edges, keeping corners on or inside the line and adding a point where an edge
    // crosses it. With depths -4 and 6 the crossing lies at -4 / (-4 - 6) = 0.4 of the edge. The
    // divisor cannot be zero, since the two signs differ, and `keep` need not have unit length,
    // since its length cancels out.
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - cut.point, cut.keep);
        const float toDepth = glm::dot(to - cut.point, cut.keep);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

Rect Cell(const std::array<Vec2, 4>& lines, int column, int row) {
    return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

void Brush::DrawAll(Overlay& overlay, std::span<const PlacedGraphic> graphics, float density) {
    for (const PlacedGraphic& placed : graphics) {
        if (!placed.IsVisible()) continue;
        Brush brush(overlay, placed, density);
        Guarded(placed.graphic, [&] { placed.graphic->Draw(brush); });
    }
}

Vec2 Brush::Snapped(Vec2 point) const {
    const Placement& at = _placed.placement;
    // The basis must be exactly the plain density scale; only then does subtracting the origin and
    // dividing by the density undo the placement.
    return at.basis == glm::mat2(density) ? (glm::round(at.ToScreen(point)) - at.origin) / density : point;
}

void Brush::Slice(const Sprite& sprite, const Rect& area, float unitsPerPixel, Color color,
                  std::optional<Color> middle) {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // Borders shrink when the area cannot hold both: 20 + 20 pixels at 0.5 units need 20 units, so
    // an area 10 wide lowers the scale to 10 / 40 = 0.25. The middle is then empty and `Quad`
    // skips it.
    const Vec2 scale = glm::min(Vec2(unitsPerPixel), area.Size() / glm::max(low + high, 1.0f));
    const Rect uv = sprite.Uv();
    const Vec2 texel = uv.Size() / glm::max(sprite.rect.Size(), 1.0f);
    const std::array lines{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const std::array uvLines{uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};

    const Rect centre = Cell(lines, 1, 1);
    const bool plainCentre = middle && low.x > 0 && low.y > 0 && centre.width * centre.height > kWorthFillingPlain;
    if (plainCentre) Fill(centre, *middle * color);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (plainCentre && row == 1 && column == 1) continue;
            Quad(sprite.texture, Cell(lines, column, row), Cell(uvLines, column, row), color);
        }
    }
}

void Brush::Quad(const std::shared_ptr<const Texture>& texture, const Rect& area, const Rect& uv, Color color) {
    if (area.width <= 0 || area.height <= 0) return;
    // The alpha is taken from the colour as passed in, so greying changes only the hue and not the
    // fade.
    color = (_placed.greyed ? color * kGreyedTint : color).WithAlpha(color.a * _placed.alpha);
    const auto vertex = [&](Vec2 point) {
        return OverlayVertex{_placed.placement.ToScreen(point),
                             uv.Min() + (point - area.Min()) / area.Size() * uv.Size(), color};
    };
    const Vec2 a = area.Min();
    const Vec2 c = area.Max();
    const Vec2 b(c.x, a.y);
    const Vec2 d(a.x, c.y);
    if (cuts.empty()) return _overlay.AddQuad(texture, {vertex(a), vertex(b), vertex(c), vertex(d)}, _placed.clip);

    std::vector<Vec2> polygon{a, b, c, d};
    // Cuts are applied in the graphic's own units, before placement. The result stays convex, so a
    // fan from its first corner covers it; fewer than three corners draw nothing.
    for (const Cut& cut : cuts) polygon = AfterCut(polygon, cut);
    constexpr uint32_t kTriangle[] = {0, 1, 2};
    for (size_t i = 2; i < polygon.size(); ++i) {
        _overlay.Add(texture, std::array{vertex(polygon[0]), vertex(polygon[i - 1]), vertex(polygon[i])}, kTriangle,
                     _placed.clip);
    }
}

}  // namespace engine
