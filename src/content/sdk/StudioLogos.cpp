/*
 * Paints the two round studio logos pixel by pixel, with no image files. Each shape is a function
 * that gives a signed distance to its edge, and Paint turns those distances into soft edges and
 * outlines. A logo is then just a list of coats, painted from back to front.
 */
#include "content/sdk/StudioLogos.h"

namespace content {
namespace {

constexpr int kSize = 256;
constexpr float kOutline = 6;
// With its outline the badge reaches 118 + 6 = 124 pixels from the middle. The picture reaches
// 127.5, which leaves room for the soft rim.
constexpr float kBadgeRadius = 118;

/// The distance in pixels from a point to a shape's edge, negative inside. The origin is the picture's middle.
using Shape = std::function<float(Vec2)>;

Shape Disc(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Distance(p, centre) - radius; };
}

/// Convex, its corners given anticlockwise.
Shape Polygon(std::vector<Vec2> corners) {
    return [corners = std::move(corners)](Vec2 p) {
        // This start value also caps the distance, far beyond the few pixels around an edge that
        // Paint tells apart.
        float nearest = kSize;
        bool inside = true;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
            const Vec2 to = p - corners[i];
            // Clamping keeps the nearest point on the edge itself and not on the line beyond its
            // ends. Neighbouring corners must differ, or this divides by zero.
            nearest = std::min(nearest, Length(to - edge * Clamp01(glm::dot(to, edge) / SqrLength(edge))));
            // The point has to lie to the left of each edge, or on it. Corners given clockwise
            // would turn the test round.
            inside = inside && edge.x * to.y >= edge.y * to.x;
        }
        return inside ? -nearest : nearest;
    };
}

struct Coat {
    Shape shape;
    Color color;
    float outline = kOutline;
};

/// Lays the coats over one another, each with an ink outline. The first gives the picture its edge.
Sprite Paint(const std::vector<Coat>& coats) {
    auto texture = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixels 0 and 255 land on -127.5 and 127.5, so the origin falls between the two
            // middle pixels.
            const Vec2 point = Vec2(x, y) - (kSize - 1) / 2.0f;
            Color color = palette::kInk;
            for (const Coat& coat : coats) {
                const float distance = coat.shape(point);
                // The ink fades over one pixel: with an outline of 6 its weight is 1 at distance
                // 5.5 and 0 at 6.5.
                if (coat.outline > 0) color = Lerp(color, palette::kInk, 0.5f + coat.outline - distance);
                color = Lerp(color, coat.color, 0.5f - distance);
            }
            // Only the first coat decides what is transparent, so later coats are cut off at its
            // outline. The list must not be empty.
            texture->Set(x, y, color.WithAlpha(Clamp01(0.5f + kOutline - coats.front().shape(point))));
        }
    }
    return Sprite::Whole(texture);
}

}  // namespace

Sprite PaintDrennicLogo() {
    constexpr Vec2 kTip{48, 84}, kLeftWing{-36, 58}, kTail{-22, -46}, kRightWing{76, -2}, kKnot{20, 28};
    // The white discs have no outline, so each overlapping pair merges into one cloud. The coral
    // triangles share the knot as a corner and cover two opposite panels of the yellow kite.
    return Paint({
        {Disc({0, 0}, kBadgeRadius), palette::kBlue},
        {Disc({46, -74}, 17), kWhite, 0},
        {Disc({66, -62}, 21), kWhite, 0},
        {Disc({-78, 30}, 16), kWhite, 0},
        {Disc({-60, 22}, 19), kWhite, 0},
        {Disc({-70, -58}, 7), palette::kMint, 4},
        {Disc({-45, -67}, 8), palette::kYellow, 4},
        {Polygon({kTip, kLeftWing, kTail, kRightWing}), palette::kYellow},
        {Polygon({kTip, kLeftWing, kKnot}), palette::kCoral, 2},
        {Polygon({kTail, kRightWing, kKnot}), palette::kCoral, 2},
    });
}

Sprite PaintUlvaneLogo() {
    const Shape moon = [full = Disc({-6, -2}, 80), bite = Disc({30, 22}, 68)](Vec2 p) {
        // The larger of the two distances cuts the bite out of the disc. At (30, 22) the disc
        // gives about -37 and the negated bite 68, so the point is outside.
        return std::max(full(p), -bite(p));
    };
    const auto star = [](Vec2 at, float r) {
        return Polygon({at + Vec2(0, r), at - Vec2(0.7f * r, 0), at - Vec2(0, r), at + Vec2(0.7f * r, 0)});
    };
    return Paint({
        {Disc({0, 0}, kBadgeRadius), palette::kViolet},
        {moon, palette::kYellow},
        {star({32, 24}, 24), kWhite, 4},
        {star({72, 52}, 12), kWhite, 4},
    });
}

}  // namespace content
