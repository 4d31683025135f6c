/*
 * Makes the garments that outfits are built from. A garment is a function that keeps its colours
 * and, when `Dress` calls it, adds shapes to a builder at places read from a creature's `Fitting`,
 * so one garment suits every body. They come in three kinds: hats, modelled about the top of the
 * head; things round the collar; and flat markings laid on the back.
 */
#include "content/models/Wardrobe.h"

#include "content/models/Features.h"

namespace content {

// An empty outfit adds no shapes.
void Dress(ModelBuilder& model, const Fitting& fitting, const Outfit& outfit) {
    for (const Garment& garment : outfit) garment(model, fitting);
    // Garments leave their own placement behind, which shapes added later would otherwise inherit.
    model.At();
}

namespace wardrobe {
namespace {

using namespace palette;

/// `add` models the hat about the crown of a head of 0.3 m radius.
Garment Hat(std::function<void(ModelBuilder&)> add) {
    // Tilts the hat a little and scales it to the head, so the measurements in the hats below are
    // those at a `hatScale` of 1.
    return [add = std::move(add)](ModelBuilder& m, const Fitting& fitting) {
        add(m.On(kHead).At(fitting.hat, Euler(-8, 0, -6), fitting.hatScale));
    };
}

// Turns an outline about the vertical axis. For a radius of 0.21 and a height of 0.24 the points
// after the rim are (0.189, 0.12), (0.116, 0.211) and (0, 0.24). The base is 0.04 down, so the top
// is at 0.2.
Shape& AddDome(ModelBuilder& m, float radius, float height, Color color) {
    const Vec2 size{radius, height};
    return m.Lathe({0, -0.04f, 0},
                   {{0, 0}, {radius, 0}, size * Vec2(0.9f, 0.5f), size * Vec2(0.55f, 0.88f), {0, height}}, color);
}

void AddBrim(ModelBuilder& m, float radius, Color color) {
    m.Lathe(kZero, {{0, -0.03f}, {radius, -0.01f}, {radius, 0.015f}, {0, 0.03f}}, color).Sides(14);
}

void AddBow(ModelBuilder& m, Vec3 knot, float size, Color color) {
    // The cone stands one `size` out from the knot and is turned to point back at it; mirroring
    // makes the other loop.
    m.Cone(knot + kRight * size, size * 0.62f, size, color).Scale({1, 1, 0.5f}).Turn(0, 0, 90).Sides(8).Mirror();
    m.Ball(knot, size * 0.3f, color.Shaded(0.85f)).Sides(6).Fine();
}

// The placement stays in force after the first shape, so whatever follows is also measured from
// the collar. It is on the head's joint and turns with it.
ModelBuilder& AtCollar(ModelBuilder& m, const Fitting& fitting) {
    return m.On(kHead).At(fitting.collar, Euler(fitting.collarTilt, 0, 0));
}

struct Mark {
    /// Degrees from the middle of the back: sideways, and towards the tail.
    Vec2 place;
    // Sideways, then along the back.
    Vec2 size;
};

Garment Markings(Color color, std::vector<Mark> marks) {
    return [color, marks = std::move(marks)](ModelBuilder& m, const Fitting& fitting) {
        // The back itself belongs to the creature's mesh; this copy of it only carries the marks.
        ModelBuilder unused;
        // Has to match the creature's own back in place, size and joint, or the marks would sink
        // in, float, or come away as it moves.
        Shape& back = unused.On(fitting.backJoint).Ellipsoid(fitting.back.centre, fitting.back.radii, color);
        for (const Mark& mark : marks) {
            // The mark's angles are applied first, in the back's own frame, and then turned to
            // where the back faces. A place of (0, 0) thus lands exactly along `backFacing`.
            const Quat turn = LookRotation(fitting.backFacing) * Euler(mark.place.y, mark.place.x, 0);
            m.Spot(back, turn * kForward, mark.size, color);
        }
    };
}

}  // namespace

Garment Crown() {
    return Hat([](ModelBuilder& m) {
        m.Cone({0, -0.04f, 0}, 0.17f, 0.15f, kOrange, 0.2f).Gradient(kYellow).Sides(12);
        // One point made at the front and repeated six times round. The stars below repeat as
        // often from the same side, so there is one under every point.
        m.Cone({0, 0.1f, 0.15f}, 0.07f, 0.15f, kYellow).Turn(14, 0, 0).Sides(4).Around(6);
        m.Star({0, 0.045f, 0.19f}, 0.05f, kCoral, 4).Around(6).Fine();
    });
}

Garment TopHat(Color band) {
    return Hat([band](ModelBuilder& m) {
        const Color felt = Color::Hex(0x3A3558);
        AddBrim(m, 0.29f, felt);
        m.Cone(kZero, 0.17f, 0.33f, felt, 0.2f).Sides(12);
        // The hat widens from 0.17 to 0.2 and is about 0.172 to 0.179 behind the band, which at
        // 0.18 to 0.187 stays just outside it.
        m.Cone({0, 0.02f, 0}, 0.18f, 0.08f, band, 0.187f).Sides(12);
    });
}

Garment PartyHat(Color color) {
    return Hat([color](ModelBuilder& m) {
        m.Cone({0, -0.03f, 0}, 0.17f, 0.42f, color).Gradient(kWhite);
        m.Torus(kZero, 0.16f, 0.035f, kCream).Fine();
        m.Ball({0, 0.4f, 0}, 0.06f, kYellow);
    });
}

Garment WizardHat(Color color) {
    return Hat([color](ModelBuilder& m) {
        AddBrim(m, 0.35f, color);
        m.Tube(Arc({0, 0.04f, 0}, {0, 0.42f, 0}, {0.17f, 0.48f, -0.08f}), 0.18f, 0.015f, color).Sides(9);
        // Repeated twice round, so there is a star in front and one behind.
        m.Star({0, 0.15f, 0.165f}, 0.08f, kYellow).Turn(-12, 0, 0).Glow(0.5f).Around(2);
    });
}

Garment StrawHat() {
    return Hat([](ModelBuilder& m) {
        const Color straw = Color::Hex(0xF5CF7A);
        AddBrim(m, 0.4f, straw);
        AddDome(m, 0.21f, 0.24f, straw);
        m.Torus({0, 0.045f, 0}, 0.19f, 0.03f, kCoral).Fine();
    });
}

Garment PirateHat() {
    return Hat([](ModelBuilder& m) {
        const Color felt = Color::Hex(0x3A3558);
        AddDome(m, 0.21f, 0.2f, felt);
        // The outline is symmetric by hand: a point moved on one side needs its twin moved too.
        m.Cushion({0, 0.1f, 0},
                  {{0, -0.12f},
                   {-0.3f, -0.1f},
                   {-0.42f, 0.06f},
                   {-0.24f, 0.06f},
                   {-0.13f, 0.2f},
                   {0.13f, 0.2f},
                   {0.24f, 0.06f},
                   {0.42f, 0.06f},
                   {0.3f, -0.1f}},
                  0.4f, felt);
        m.Star({0, 0.11f, 0.19f}, 0.09f, kCream, 4).Turn(-15, 0, 45).Around(2);
    });
}

Garment ChefHat() {
    return Hat([](ModelBuilder& m) {
        m.Cylinder({0, -0.04f, 0}, 0.17f, 0.24f, kCream);
        // Three puffs 0.1 from the middle with a radius of 0.15, so they overlap and leave no hole
        // at the centre.
        m.Ball({0, 0.26f, 0.1f}, 0.15f, kWhite).Sides(8).Around(3);
    });
}

Garment HornedHelmet() {
    return Hat([](ModelBuilder& m) {
        AddDome(m, 0.23f, 0.22f, Color::Hex(0xAEB8D0));
        m.Torus({0, -0.02f, 0}, 0.22f, 0.035f, kOrange).Fine();
        // The horn starts at 0.17, inside the dome, which hides its open end.
        m.Tube(Arc({0.17f, 0.05f, 0}, {0.38f, 0.07f, 0}, {0.36f, 0.31f, 0}, 3), 0.07f, 0.012f, kCream).Mirror();
    });
}

Garment Toadstool() {
    return Hat([](ModelBuilder& m) {
        m.Cylinder({0, -0.04f, 0}, 0.12f, 0.14f, kCream).Sides(8);
        Shape& cap = m.Ellipsoid({0, 0.2f, 0}, {0.33f, 0.16f, 0.33f}, kCoral);
        m.Spot(cap, {0, 0.7f, 1}, {13, 17}, kWhite).Around(5);
    });
}

Garment Cap(Color color) {
    return Hat([color](ModelBuilder& m) {
        AddDome(m, 0.23f, 0.21f, color);
        // The peak is on the -z side while the creature faces +z, so the cap is worn backwards.
        m.Ellipsoid({0, -0.01f, -0.22f}, {0.18f, 0.025f, 0.17f}, kCream);
        m.Ball({0, 0.175f, 0}, 0.035f, kCream).Sides(5).Fine();
    });
}

Garment PropellerCap() {
    return Hat([](ModelBuilder& m) {
        AddDome(m, 0.22f, 0.2f, kBlue).Gradient(kMint);
        m.Cone({0, 0.14f, 0}, 0.025f, 0.16f, kYellow).Sides(5);
        // The blade's centre is as far out as its half length, 0.13, so its inner end meets the
        // axis and the three copies join there.
        m.Ellipsoid({0.13f, 0.27f, 0}, {0.13f, 0.018f, 0.055f}, kCoral).Turn(25, 0, 0).Sides(6).Around(3);
    });
}

Garment BobbleHat(Color color) {
    return Hat([color](ModelBuilder& m) {
        AddDome(m, 0.22f, 0.28f, color);
        m.Torus({0, -0.01f, 0}, 0.21f, 0.05f, kCream);
        // Sits 0.03 deep in the dome, whose top is at 0.24.
        m.Ball({0, 0.29f, 0}, 0.08f, kCream);
    });
}

Garment Flower(Color petals) {
    return Hat([petals](ModelBuilder& m) {
        // One petal, white at the centre of the flower and coloured towards its outer end,
        // repeated six times.
        m.Ellipsoid({0, 0.09f, 0.16f}, {0.09f, 0.03f, 0.15f}, kWhite)
            .Gradient(petals, kForward)
            .Turn(-32, 0, 0)
            .Sides(6)
            .Around(6);
        m.Ball({0, 0.09f, 0}, 0.085f, kYellow);
    });
}

Garment Bow(Color color) {
    return Hat([color](ModelBuilder& m) { AddBow(m, {0, 0.12f, 0}, 0.24f, color); });
}

Garment Feelers(Color tips) {
    return Hat([tips](ModelBuilder& m) {
        // Shared by the stalk's end and the ball, which keeps them joined.
        const Vec3 tip{0.22f, 0.3f, 0.06f};
        m.Tube(Arc({0.08f, -0.04f, 0}, {0.08f, 0.22f, 0}, tip, 3), 0.018f, 0.018f, kInk).Sides(4).Mirror();
        m.Ball(tip, 0.06f, tips).Glow(0.4f).Mirror();
    });
}

Garment Halo() {
    return Hat([](ModelBuilder& m) { m.Torus({0, 0.2f, 0}, 0.21f, 0.035f, kYellow).Turn(30, 0, 0).Sides(14).Glow(); });
}

Garment Scarf(Color color) {
    return [color](ModelBuilder& m, const Fitting& fitting) {
        const float radius = fitting.collarRadius;
        AtCollar(m, fitting).Torus(kZero, radius, 0.055f, color).Sides(12);
        // The two ends hang behind, from just outside the ring: a collar of 0.16 puts their
        // centres at -0.31.
        m.Ellipsoid({0.07f, -0.03f, -radius - 0.15f}, {0.06f, 0.025f, 0.15f}, color)
            .Turn(-25, -22, 0)
            .Sides(6)
            .Mirror();
    };
}

Garment BowTie(Color color) {
    return [color](ModelBuilder& m, const Fitting& fitting) {
        AtCollar(m, fitting).Torus(kZero, fitting.collarRadius, 0.025f, color).Sides(10).Fine();
        // In front, and moved out with the collar's radius so that the knot clears the neck.
        AddBow(m, {0, -0.02f, fitting.collarRadius + 0.05f}, 0.13f, color);
    };
}

Garment Dots(Color color) {
    // Negative second angles lie towards the head. The pairs at 36 and 32 degrees mirror each
    // other across the spine.
    return Markings(color, {{{0, 0}, {12, 12}},
                            {{36, -18}, {11, 11}},
                            {{-36, -18}, {11, 11}},
                            {{32, 22}, {9, 9}},
                            {{-32, 22}, {9, 9}},
                            {{0, -36}, {9, 9}}});
}

Garment Stripes(Color color) {
    // Three bands across the back, 28 degrees apart, the middle one widest.
    return Markings(color, {{{0, -28}, {52, 8}}, {{0, 0}, {58, 9}}, {{0, 28}, {48, 8}}});
}

Garment Badge(Color color) {
    // Two long marks crossed at the middle of the back make a plus sign.
    return Markings(color, {{{0, 0}, {11, 38}}, {{0, 0}, {34, 11}}});
}

}  // namespace wardrobe
}  // namespace content
