/*
 * Draws the course's floors, blocks and checkpoint islands as pond growth by appending shapes to
 * the model it is handed. Nothing is kept between calls, so the serial or index passed in decides
 * the variation in colour and length. The larger shapes come from the pond props.
 */
#include "content/modes/frog/Pond.h"

#include "content/modes/frog/PondProps.h"

namespace content {

using namespace palette;
using namespace pond;

void Pond::Floor(ModelBuilder& model, const Slab& slab, int serial) const {
    if (slab.round) return LilyPad(model, slab.size.x / 2, serial);
    constexpr float kGirth = 0.72f, kProud = 0.04f;
    // Rounding the count lets the logs fill the width exactly: 3.2 / 0.72 is 4.44, so 4 logs of
    // 0.8 each.
    const float count = std::max(std::round(slab.size.x / kGirth), 1.0f);
    const float girth = slab.size.x / count;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const float x = girth * (static_cast<float>(i) + 0.5f) - slab.size.x / 2;
        const bool isOdd = (i + serial) % 2 != 0;
        // The radius is a little over half the girth, so neighbouring logs overlap and leave no
        // gap.
        FallenLog(model, {x, kProud, 0}, girth * 0.55f, slab.size.y + (isOdd ? 0.14f : 0),
                  Lerp(kBark, kEarth, isOdd ? 0.5f : 1));
    }
    for (const float end : {-1.0f, 1.0f}) {
        model
            .Box({0, kProud - girth * 0.53f, end * (slab.size.y / 2 - 0.4f)},
                 {slab.size.x + 0.12f, girth * 1.1f, 0.14f}, kStalk, 0)
            .Sides(4)
            .Fine();
    }
}

void Pond::Block(ModelBuilder& model, Vec3 size, int serial) const {
    model.Box(kUp * size.y / 2.0f, size, Color::Hex(0x8E93AD), 0.2f).Gradient(Leaf(serial));
}

void Pond::CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const {
    const bool isStump = index % 2 == 0;
    isStump ? Stump(model, radius) : LilyPad(model, radius, index);
    int planted = 0;
    for (const float bearing : {-100.0f, 105.0f, -135.0f, 140.0f, -45.0f}) {
        const Vec3 direction = Euler(0, bearing, 0) * kForward;
        // Keeps 40 degrees around the entry clear and stops at three plants, of which the first is
        // the tall one.
        if (Angle(direction, entry) < 40 || planted == 3) continue;
        const Vec3 base = direction * (radius - 0.6f);
        const float size = planted++ == 0 ? 1.5f : 0.85f;
        isStump ? Toadstool(model, base, size, Accent(index + planted))
                : Lotus(model, base, size, Petals(index + planted));
    }
}

}  // namespace content
