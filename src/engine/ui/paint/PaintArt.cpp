/*
 * Paints the background shapes of the interface as layers, from the shadow and ink up to the
 * shine. `PaintArt` limits the corner radius to the box and hands over to one painter per shape;
 * the chunky and panel painters share `PaintBase`, and the ribbon ends in the chunky one.
 * `FixedEndsOf` must agree with these painters, since it tells which parts would be distorted by
 * stretching. Some painters leave the pen's scale changed, so later drawing with the same pen
 * would be affected.
 */
#include "engine/ui/paint/PaintArt.h"

#include <fmt/core.h>

#include "engine/ui/paint/Pen.h"

namespace engine {
namespace {

using palette::kInk;
using Shape = Art::Shape;

// In canvas units.
constexpr float kOutline = 4;
constexpr float kLip = 8;
// The shadow reaches this far below the box, so it has to stay within `kArtMargin`.
constexpr float kShadowDrop = 5;
constexpr float kRibbonTail = 40;
constexpr float kRibbonRadius = 20;
constexpr float kTallestShaded = 180;
constexpr Color kShadow = kInk.WithAlpha(0.25f);

Rect Inset(const Rect& box, float amount) {
    return Rect::Between(box.Min() + amount, box.Max() - amount);
}

Color Lighter(Color color, float amount) {
    return Lerp(color, kWhite.WithAlpha(color.a), amount);
}

/// Deepens the hue as it darkens, where plain shading would turn muddy.
Color Deeper(Color color) {
    return (color * Lerp(kWhite, color, 0.5f)).Shaded(0.82f).WithAlpha(color.a);
}

/// Paints the shadow, the outline and the lip; returns where the face goes.
Rect PaintBase(Pen& pen, const Rect& box, float radius, Color lip) {
    pen.Box({box.x, box.y + kShadowDrop, box.width, box.height}, radius).Fill(kShadow);
    pen.Box(box, radius).Fill(kInk);
    Rect face = Inset(box, kOutline);
    pen.Box(face, radius - kOutline).Fill(lip);
    // The face ends above the lip, which shows as a strip below it. A box 44 high has a lip of 44
    // / 11 = 4; from 88 upwards it is the full 8.
    face.height -= std::min(kLip, box.height / 11);
    return face;
}

void PaintGloss(Pen& pen, const Rect& face, float radius, Color color) {
    const float top = face.y;
    const float bottom = face.Max().y;
    // A face lower than its box is an oval, not a pill, so that it stays inside a round outline.
    const float squash = std::min(1.0f, face.height / (2 * std::min(radius, face.width / 2)));
    // Traces the box in squashed units so that its corners become ovals. A face 30 high with a
    // radius of 20 has a squash of 30 / 40 = 0.75, making corners 20 wide and 15 high. The scale
    // is undone before filling, so the gradient's `top` and `bottom` are in ordinary units while
    // the traced path keeps its shape.
    const auto trace = [&](float inset) -> Pen& {
        const Rect box = Inset(face, inset);
        pen.Scale({1, squash});
        pen.Box({box.x, box.y / squash, box.width, box.height / squash}, radius - inset);
        pen.Scale({1, 1 / squash});
        return pen;
    };
    trace(0).FillDown(top, bottom, {{0, Lighter(color, 0.6f)}, {0.6f, color}});
    // The stops at 0.46 and 0.5 lie close together, which gives the shine a fairly crisp lower
    // edge halfway down. The first fill stays visible as a thin rim.
    trace(std::min(3.0f, face.height / 10))
        .FillDown(top, bottom, {{0, Lighter(color, 0.3f)}, {0.46f, Lighter(color, 0.13f)}, {0.5f, color}});
}

void PaintChunky(Pen& pen, const Rect& box, float radius, Color color) {
    const Rect face = PaintBase(pen, box, radius, Deeper(color));
    PaintGloss(pen, face, radius - kOutline, color);
    if (radius < 3 * kOutline) return;
    const Vec2 corner = box.Min() + radius;
    const float glint = std::clamp(radius / 9, 3.0f, 6.0f);
    // Angles run clockwise from the right, so 212 to 240 degrees lies at the upper left. A radius
    // of 36 gives a glint 4 wide on an arc of radius 36 - 4 - 6.4 = 25.6.
    pen.Path(fmt::format("A {} {} {} 212 240", corner.x, corner.y, radius - kOutline - 1.6f * glint))
        .Stroke(kWhite.WithAlpha(0.8f), glint);
}

void PaintPanel(Pen& pen, const Rect& box, float radius, Color color) {
    const Rect face = PaintBase(pen, box, radius, Deeper(color) * Color{1.06f, 1.03f, 0.98f});
    pen.Box(face, radius - kOutline).Fill(Lighter(color, 0.7f));
    pen.Box(Inset(face, kOutline), radius - 2 * kOutline).Fill(color);
}

void PaintWell(Pen& pen, const Rect& box, float radius, Color color) {
    pen.Box(box, radius).Fill(kInk);
    const Rect floor = Inset(box, kOutline);
    // Past the last stop the gradient keeps its final colour, so only the top `kLip` units are
    // shaded.
    pen.Box(floor, radius - kOutline).FillDown(floor.y, floor.y + kLip, {{0, color.Shaded(0.72f)}, {1, color}});
}

void PaintRibbon(Pen& pen, const Rect& box, Color color) {
    const float top = box.height * 0.26f;
    const float bottom = box.height - kOutline / 2;
    // The tails go first, because the body must cover their inner ends. The left one runs from 4
    // to 64 while the body starts at 40, so the tail still shows behind the body's rounded corners
    // without a gap.
    for (const auto& [tip, inward] : {std::pair(kOutline, 1.0f), std::pair(box.width - kOutline, -1.0f)}) {
        pen.Path(fmt::format("M {0} {3} L {1} {3} {1} {5} {0} {5} {2} {4} Z", tip,
                             tip + inward * (kRibbonTail + kRibbonRadius), tip + inward * kRibbonTail * 0.4f, top,
                             (top + bottom) / 2, bottom))
            .Fill(Deeper(color))
            .Stroke(kInk, kOutline);
    }
    PaintChunky(pen, {kRibbonTail, 0, box.width - 2 * kRibbonTail, box.height * 0.86f}, kRibbonRadius, color);
}

/// Makes the square from (-1, -1) to (1, 1) fill `box`.
void UseUnitCircle(Pen& pen, const Rect& box) {
    // The transform stays in force for the caller, so stroke widths are then fractions of half the
    // box: 0.04 in a box of 200 is 4 units.
    pen.Translate(box.Center());
    pen.Scale(box.Size() / 2.0f);
}

void PaintPad(Pen& pen, const Rect& box, Color color) {
    UseUnitCircle(pen, box);
    pen.Path("O 0 0 0.97").FillOutwards({0, 0}, 1, {{0.4f, kInk.WithAlpha(0.16f)}, {1, kInk.WithAlpha(0.4f)}});
    pen.Stroke(kInk.WithAlpha(0.45f), 0.085f).Stroke(color, 0.04f);
    pen.Path(
           "M -.11 -.71 L 0 -.81 .11 -.71 M -.11 .71 L 0 .81 .11 .71 "
           "M -.71 -.11 L -.81 0 -.71 .11 M .71 -.11 L .81 0 .71 .11")
        .Stroke(color.WithAlpha(0.85f), 0.06f);
}

void PaintLight(Pen& pen, const Rect& box, Color color, bool rays) {
    constexpr int kRays = 12;
    UseUnitCircle(pen, box);
    pen.Path(rays ? "" : "O 0 0 1");
    for (int edge = 0; rays && edge < 2 * kRays; ++edge) {
        // Even edges start a wedge at the centre and odd ones finish it, giving 12 wedges of 15
        // degrees with equal gaps. Their straight outer sides come no nearer the centre than 0.99,
        // beyond the 0.98 where the colour has faded out, so they do not show.
        if (edge % 2 == 0) pen.MoveTo({0, 0});
        const float angle = kPi * static_cast<float>(edge) / kRays;
        pen.LineTo({std::cos(angle), std::sin(angle)});
    }
    pen.FillOutwards({0, 0}, 1, {{0.15f, color}, {0.6f, color.WithAlpha(color.a * 0.4f)}, {0.98f, color.WithAlpha(0)}});
}

float CornerRadius(const Art& art, Vec2 size) {
    return std::min({art.radius, size.x / 2, size.y / 2});
}

}  // namespace

void PaintArt(Pen& pen, const Art& art, Vec2 size) {
    const Rect box = Rect::Between({0, 0}, size);
    const float radius = CornerRadius(art, size);
    switch (art.shape) {
        case Shape::None:
        case Shape::Plain: break;
        case Shape::Flat: pen.Box(box, radius).Fill(art.color); break;
        case Shape::Chunky: PaintChunky(pen, box, radius, art.color); break;
        case Shape::Panel: PaintPanel(pen, box, radius, art.color); break;
        case Shape::Well: PaintWell(pen, box, radius, art.color); break;
        // `PaintGloss` divides by the radius, so square corners are passed as 1.
        case Shape::Gloss: PaintGloss(pen, box, std::max(radius, 1.0f), art.color); break;
        case Shape::Ribbon: PaintRibbon(pen, box, art.color); break;
        // Here the radius is the line's width. Insetting by half of it makes the stroke's outer
        // edge meet the box: a radius of 10 covers the outermost 10 units.
        case Shape::Ring: pen.Box(Inset(box, radius / 2), Art::kRound).Stroke(art.color, radius); break;
        case Shape::Pad: PaintPad(pen, box, art.color); break;
        case Shape::Glow:
        case Shape::Rays: PaintLight(pen, box, art.color, art.shape == Shape::Rays); break;
        case Shape::Pictogram: PaintIcon(pen, art.icon, art.color, std::min(size.x, size.y)); break;
    }
}

Vec2 FixedEndsOf(const Art& art, Vec2 size) {
    // At least two outline widths, because a panel's ink and pale rim take up 8 units even when
    // its corners are square.
    const float corner = std::max(CornerRadius(art, size), 2 * kOutline);
    const float withLip = corner + kLip + kShadowDrop;
    switch (art.shape) {
        case Shape::Flat:
        case Shape::Panel:
        case Shape::Well: return {corner, withLip};
        case Shape::Gloss: return {corner, size.y > size.x ? corner : size.y};
        // The gloss runs over the whole height, so lower boxes may not be stretched vertically.
        // Above 180 units, 90 at either end are kept.
        case Shape::Chunky: return {corner, size.y > kTallestShaded ? std::max(withLip, kTallestShaded / 2) : size.y};
        case Shape::Ribbon: return {kRibbonTail + kRibbonRadius + 2 * kOutline, size.y};
        default: return size;
    }
}

}  // namespace engine
