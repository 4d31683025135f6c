/*
 * Draws a sprite or generated art into the brush's area, whole or cut down to fillAmount.
 * Image::Draw picks the route: a full image goes straight to DrawWhole, while DrawBar and
 * DrawSweep set the brush's cuts first and then mostly draw the same whole picture through them.
 * Art ends up in DrawArt, which asks the shared Atlas for a picture made for that size and pixel
 * density.
 */
#include "engine/ui/Image.h"

#include "engine/core/Global.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

Rect Centred(Vec2 middle, Vec2 size) {
    return Rect::Between(middle - size / 2.0f, middle + size / 2.0f);
}

// The smaller ratio wins, so the result touches the area on one axis and is centred on the other:
// proportions 1 by 1 in an area of 200 by 100 give 100 by 100. The floor of 1 keeps a zero
// proportion from dividing.
Rect Fitted(const Rect& area, Vec2 proportions) {
    const Vec2 ratio = area.Size() / glm::max(proportions, 1.0f);
    return Centred(area.Center(), proportions * std::min(ratio.x, ratio.y));
}

/// From the top, clockwise.
Vec2 ClockHand(float turns) {
    return {std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
}

void DrawArt(Brush& brush, const Art& art, const Rect& area, Color tint) {
    if (art.shape == Art::Shape::None || area.width <= 0 || area.height <= 0) return;
    if (art.shape == Art::Shape::Plain) return brush.Fill(area, art.color * tint);

    const Atlas::Picture& picture = Global<Atlas>().PictureOf(art, area.Size(), brush.density);
    const Vec2 low = brush.Snapped(area.Min());
    // The size is rounded to whole pixels apart from the corner, so an element that moves by
    // fractions of a pixel keeps its size. The margin then widens the target by what the picture
    // holds beyond the shape.
    const Vec2 high = low + glm::round(area.Size() * brush.density) / brush.density;
    const bool matt = art.shape == Art::Shape::Panel || art.shape == Art::Shape::Flat;
    brush.Slice(picture.sprite, Rect::Between(low - picture.margin, high + picture.margin), 1 / brush.density, tint,
                matt ? std::optional(art.color) : std::nullopt);
}

void DrawWhole(const Image& image, Brush& brush) {
    const Rect& area = brush.Area();
    if (!image.sprite) {
        const bool square = image.art.shape == Art::Shape::Pictogram;
        return DrawArt(brush, image.art, square ? Fitted(area, {1, 1}) : area, image.color);
    }
    brush.Slice(*image.sprite, image.preserveAspect ? Fitted(area, image.sprite->rect.Size()) : area, 1, image.color);
}

void DrawBar(const Image& image, Brush& brush) {
    const int axis = image.fill == Image::Fill::Vertical ? 1 : 0;
    const Rect& area = brush.Area();
    Vec2 size = area.Size();
    // The length runs from a full circle up to the whole bar: a pill of 200 by 40 at one half is
    // 40 + 160 / 2 = 120 long.
    if (!image.sprite && image.art.shape == Art::Shape::Gloss) {
        // A shorter pill keeps its round end, where a cut would not.
        size[axis] = Lerp(std::min(size.x, size.y), size[axis], image.fillAmount);
        return DrawArt(brush, image.art, Rect::Between(area.Min(), area.Min() + size), image.color);
    }
    // A cut is a point on the line and the direction of the side that stays, here left of or below
    // the fill edge.
    brush.cuts = {{area.Min() + size * image.fillAmount, axis == 0 ? Vec2(-1, 0) : Vec2(0, -1)}};
    DrawWhole(image, brush);
}

void DrawSweep(const Image& image, Brush& brush) {
    const Vec2 middle = brush.Area().Center();
    // Half a turn at a time, since only a wedge that is convex can be cut out with two straight lines.
    for (const float start : {0.0f, 0.5f}) {
        if (image.fillAmount <= start) break;
        const float end = std::min(image.fillAmount, start + 0.5f);
        // At 0.75 the first pass has both directions pointing right and keeps the right half. The
        // second runs from 0.5 to 0.75 with directions left and down, which keeps the lower left
        // quarter.
        brush.cuts = {{middle, ClockHand(start + 0.25f)}, {middle, ClockHand(end - 0.25f)}};
        DrawWhole(image, brush);
    }
    if (image.sprite || image.art.shape != Art::Shape::Ring) return;

    // The round caps reach past the straight ends of the arc, so they must be drawn without the
    // cuts.
    brush.cuts.clear();
    // Here radius serves as the thickness of the ring, and the caps sit on its middle line: a ring
    // 100 across with radius 10 has them 45 from the centre.
    const Vec2 reach = (brush.Area().Size() - image.art.radius) / 2.0f;
    for (const float end : {0.0f, image.fillAmount}) {
        const Atlas::Picture& cap = Global<Atlas>().PictureOf({Art::Shape::Flat, image.art.color, Art::kRound},
                                                              Vec2(image.art.radius), brush.density);
        brush.Stretch(cap.sprite, Centred(middle + ClockHand(end) * reach, image.art.radius + 2.0f * cap.margin),
                      image.color);
    }
}

}  // namespace

void Image::Draw(Brush& brush) {
    // Written as a negation so that a NaN amount also draws nothing.
    if (!(fillAmount > 0)) return;
    if (fillAmount >= 1) return DrawWhole(*this, brush);
    fill == Fill::Radial ? DrawSweep(*this, brush) : DrawBar(*this, brush);
}

bool Image::Covers() const {
    if (!(fillAmount > 0)) return false;
    if (sprite) return true;
    return art.shape != Art::Shape::None && art.shape != Art::Shape::Glow && art.shape != Art::Shape::Rays;
}

}  // namespace engine
