#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Art.h"

namespace engine {

class Pen;

/// How far a shadow or an outline may reach beyond the art's rectangle, in canvas units.
inline constexpr float kArtMargin = 6;

/// Paints `art` in the rectangle from the origin to `size`.
void PaintArt(Pen& pen, const Art& art, Vec2 size);
void PaintIcon(Pen& pen, Icon icon, Color color, float side);
/// On each axis, how much at either end must not be stretched; the whole size where nothing may.
Vec2 FixedEndsOf(const Art& art, Vec2 size);

}  // namespace engine
