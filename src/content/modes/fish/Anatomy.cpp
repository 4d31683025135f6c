// How a species' description becomes a model.
#include "content/models/Features.h"
#include "content/modes/fish/Species.h"

namespace content::fish {
namespace {

using Outline = std::vector<Vec2>;

// Shared by the trunk and its bands, so that their facets line up.
constexpr int kBodySides = 16;
constexpr Color kThroat = Color::Hex(0x5A1830);

// Outlines run backwards along x and outwards along y, about a point inside the fin.

/// `half` and its reflection, for a fin that is the same above and below.
Outline Symmetric(Outline half) {
    // Walks back from the last point but one to the second. Both end points lie on the axis and
    // would otherwise appear twice: Fork's 6 points become 10. Needs at least two points, as the
    // unsigned `size() - 2` would wrap for fewer.
    for (size_t i = half.size() - 2; i > 0; --i) half.emplace_back(half[i].x, -half[i].y);
    return half;
}

Outline TailOutline(Tail tail) {
    switch (tail) {
        case Tail::Fork:
            return Symmetric({{-0.08f, 0}, {-0.02f, 0.08f}, {0.08f, 0.17f}, {0.17f, 0.2f}, {0.15f, 0.1f}, {0.08f, 0}});
        case Tail::Fan:
            return Symmetric(
                {{-0.08f, 0}, {-0.02f, 0.09f}, {0.07f, 0.16f}, {0.13f, 0.14f}, {0.17f, 0.07f}, {0.18f, 0}});
        case Tail::Veil:
            return Symmetric({{-0.08f, 0},
                              {-0.02f, 0.13f},
                              {0.09f, 0.24f},
                              {0.23f, 0.27f},
                              {0.22f, 0.16f},
                              {0.27f, 0.09f},
                              {0.19f, 0}});
        // These two share the outline below; `AddTail` then lays the flukes flat.
        case Tail::Moon:
        case Tail::Flukes: break;
    }
    return Symmetric({{-0.08f, 0}, {-0.03f, 0.1f}, {0.05f, 0.2f}, {0.16f, 0.26f}, {0.1f, 0.12f}, {0.06f, 0}});
}

Outline CrestOutline(Crest crest) {
    switch (crest) {
        case Crest::Round:
            return {{-0.17f, -0.04f}, {-0.11f, 0.08f}, {0, 0.13f}, {0.12f, 0.1f}, {0.21f, 0}, {0.2f, -0.1f}};
        case Crest::Sail:
            return {{-0.18f, -0.04f}, {-0.12f, 0.15f}, {0.02f, 0.25f}, {0.22f, 0.27f},
                    {0.17f, 0.13f},   {0.25f, 0.03f},  {0.2f, -0.1f}};
        case Crest::Blade:
            return {{-0.13f, -0.03f}, {-0.05f, 0.12f}, {0.04f, 0.2f}, {0.13f, 0.23f}, {0.09f, 0.09f}, {0.13f, -0.06f}};
        case Crest::Spines: break;
    }
    return {{-0.2f, -0.05f}, {-0.18f, 0.17f}, {-0.08f, 0.09f}, {-0.04f, 0.26f}, {0.03f, 0.11f},
            {0.13f, 0.25f},  {0.12f, 0.08f},  {0.27f, 0.13f},  {0.22f, -0.11f}};
}

// Builds one creature, piece by piece. `On` stays in force for the shapes that follow it, so the
// steps lean on the part that an earlier step chose last.
class Anatomist {
public:
    // The body is 0.37 long to each side of z = 0.13, so it spans -0.24 to 0.5 in every species,
    // and only the girth varies. The fixed offsets of tail, hammer and lure count on that.
    explicit Anatomist(const Species& species) : _species(species), _body{{0, 0, 0.13f}, {species.girth, 0.37f}} {}

    // The trunk comes first, because markings and mouth are laid onto its shape, and it leaves
    // `kBody` chosen for the bands and the crest. Good for one call, as the finished fish is moved
    // out.
    Creature Make() {
        _model.Using(kPlain);
        Shape& trunk = AddTrunk();
        AddMarkings(trunk);
        AddFins();
        AddTail();
        AddMouth(trunk);
        AddFace();
        AddOrnaments();
        return std::move(_fish);
    }

private:
    [[nodiscard]] bool Has(Trait trait) const { return (_species.traits & trait) != 0; }
    [[nodiscard]] float Glow() const { return Has(kLuminous) ? 1 : 0; }

    Shape& AddTrunk() {
        // Belly colour where the normal's y is -0.45, back colour at -0.05, an even mix at -0.25.
        // The change thus lies wholly on skin that faces downwards. The lambda holds copies of the
        // colours, so it does not depend on this object.
        const auto countershade = [back = _back, belly = _belly](Vec3, Vec3 normal) {
            return Lerp(belly, back, InverseLerp(-0.45f, -0.05f, normal.y));
        };
        // Starts at z = -0.1, inside the body, whose rear end is at -0.24, so the joint stays
        // covered when the tail swings.
        _model.On(kTail).Limb({0, 0, -0.1f}, {0, 0, -0.35f}, _body.radii.x * 0.68f, 0.04f, _back).Sides(10);
        return _model.On(kBody).Ellipsoid(_body.centre, _body.radii, _back).Sides(kBodySides).Paint(countershade);
    }

    void AddMarkings(Shape& trunk) {
        if (Has(kBands)) {
            for (const float middle : {0.3f, -0.15f, -0.58f}) {
                Outline profile;
                // Radii of a unit sphere at three heights, so the band curves with the body: at
                // 0.3 the radius is √0.91 ≈ 0.95. Each height must stay within ±1; the furthest
                // one here is -0.67.
                for (const float z : {middle - 0.09f, middle, middle + 0.09f})
                    profile.emplace_back(std::sqrt(1 - z * z), z);
                // Two per cent larger than the trunk, to lie just over the skin.
                const Vec3 radii = _body.radii * 1.02f;
                // A lathe turns about y, but the fish is long in z. The scale therefore has y and
                // z swapped, and the quarter turn then brings the band's axis onto the body's.
                _model.Lathe(_body.centre, profile, _markings)
                    .Scale({radii.x, radii.z, radii.y})
                    .Turn(90, 0, 0)
                    .Sides(kBodySides)
                    .Glow(Glow());
            }
        }
        if (!Has(kDots)) return;
        // Four places on one flank, eight dots once mirrored.
        for (const Vec3 place :
             {Vec3(1, 0.35f, 0.1f), Vec3(0.45f, 1, -0.15f), Vec3(1, 0.1f, -0.55f), Vec3(0.55f, 0.7f, -0.8f)}) {
            _model.Spot(trunk, place, {9, 11}, _markings).Sides(8).Glow(Glow()).Mirror();
        }
    }

    /// Upright and fore-and-aft, paler towards `edge`.
    Shape& AddFin(Vec3 root, const Outline& outline, float thickness, Vec3 edge) {
        // The turn swings the outline's x, which runs backwards, onto -z. A point at (0.17, 0.2)
        // ends up 0.17 behind the root and 0.2 above it.
        return _model.Cushion(root, outline, thickness, _fins).Gradient(Lerp(_fins, kWhite, 0.3f), edge).Turn(0, 90, 0);
    }

    void AddFins() {
        const Vec3 radii = _body.radii;
        // Rooted at 0.92 of the body's height, slightly inside, so that no gap shows beneath the
        // fin. The keel is the same crest, flipped by its negative y scale to hang from the belly
        // at four fifths of the height.
        AddFin({0, radii.y * 0.92f, 0.08f}, CrestOutline(_species.crest), 0.06f, kUp);
        if (Has(kKeel))
            AddFin({0, -radii.y * 0.85f, 0.02f}, CrestOutline(_species.crest), 0.05f, kUp).Scale({0.8f, -0.8f, 1});

        const Outline paddle{{-0.06f, -0.04f}, {-0.06f, 0.06f}, {0.01f, 0.15f},
                             {0.11f, 0.19f},   {0.12f, 0.09f},  {0.06f, -0.04f}};
        // Pivot and root are the same point, so the fin swings about the place where it meets the
        // body.
        _fish.pivots.arm = _body.At(85, -18);
        _model.On(kArmR);
        // The first turn tilts the upright fin, the second brings it down to the side, 108° from
        // upright, or 18° below level. The mirrored copy goes to the left arm, so each side can
        // move by itself.
        AddFin(_fish.pivots.arm, paddle, 0.045f, kUp)
            .Scale(Vec3(Has(kWideFins) ? 1.45f : 1))
            .Turn(-25, 0, 0)
            .Turn(0, 0, -108)
            .Mirror(kArmL);
    }

    void AddTail() {
        // Where the tail's limb begins, so that it bends there and does not come away from the
        // body.
        _fish.pivots.tail = {0, 0, -0.1f};
        _model.On(kTail);
        // The outlines start 0.08 ahead of the root, at z = -0.3, and so overlap the limb, which
        // ends at -0.35.
        Shape& fin = AddFin({0, 0, -0.38f}, TailOutline(_species.tail), 0.09f, kRight);
        if (_species.tail == Tail::Flukes) fin.Turn(0, 0, 90);
        // Two veils that part at the top, so that the tail has a shape from behind too.
        if (_species.tail == Tail::Veil) fin.Turn(0, 0, 24).Mirror();
    }

    void AddMouth(Shape& trunk) {
        const Vec3 radii = _body.radii;
        const bool toothed = Has(kTeeth);
        const float width = toothed ? 0.74f : 0.5f;
        // The throat is painted on the trunk and stays put, while the jaw is a part of its own and
        // uncovers it on opening.
        _model.On(kBody).Spot(trunk, {0, toothed ? -0.3f : -0.42f, 1}, toothed ? Vec2(44, 21) : Vec2(36, 11), kThroat);
        // Sized in shares of the body's radii, so it fits any girth. Along z it is centred at 0.13
        // + 0.56 * 0.37 ≈ 0.34 and reaches almost to the nose at 0.5. The hinge is its rear end,
        // at about 0.18.
        const Oval jaw{_body.centre + Vec3(0, -0.56f, 0.56f) * radii, Vec3(width, 0.3f, 0.43f) * radii};
        _fish.pivots.jaw = jaw.centre - kForward * jaw.radii.z;
        _model.On(kJaw).Ellipsoid(jaw.centre, jaw.radii, _belly).Sides(10);
        if (!toothed) {
            AddCheeks(_model, trunk, {1, -0.3f, 0.85f}, 9);
            return;
        }
        const float size = radii.y * 0.3f;
        // Lower teeth belong to the jaw and move with it, upper ones to the body. The upper row
        // uses 0.6 of each angle, since the body is wider than the jaw, and points almost straight
        // down. Three angles, mirrored, make six teeth a row.
        for (const float yaw : {12.0f, 36.0f, 60.0f}) {
            _model.On(kJaw).Cone(jaw.At(yaw, 20), size * 0.36f, size, kWhite).Sides(4).Glow(0.5f).Mirror();
            _model.On(kBody)
                .Cone(_body.At(yaw * 0.6f, 0), size * 0.36f, size, kWhite)
                .Turn(170, 0, 0)
                .Sides(4)
                .Glow(0.5f)
                .Mirror();
        }
    }

    void AddFace() {
        const float radius = Has(kTeeth) ? 0.06f : 0.082f;
        Vec3 eye = _body.At(46, 27);
        if (Has(kHammer)) {
            // Near the tip of the hammer, which reaches 0.3 to the side, instead of on the body.
            eye = {0.28f, 0.05f, 0.42f};
            _model.On(kBody).Ellipsoid({0, 0.04f, 0.4f}, {0.3f, 0.055f, 0.09f}, _back).Sides(12);
        }
        AddEyes(_fish, eye, radius, 55);
        if (!Has(kTeeth)) return;
        // The brow's inner end is lower and further forward than its outer one, which gives
        // toothed fish a scowl.
        const Vec3 brow = eye + kUp * radius;
        _model
            .Limb(brow + Vec3(-0.02f, -0.02f, 0.055f), brow + Vec3(0.035f, 0.015f, -0.04f), 0.016f, 0.02f,
                  _back.Shaded(0.55f))
            .Sides(5)
            .Mirror()
            .Fine();
    }

    void AddOrnaments() {
        const Vec3 nose = _body.At(0, 4);
        _model.On(kBody);
        if (Has(kSword))
            _model.Limb(nose - kForward * 0.05f, nose + kForward * 0.3f, 0.035f, 0.006f, _markings).Sides(6);
        if (Has(kBeak)) _model.Ellipsoid(nose, {0.06f, 0.04f, 0.1f}, Lerp(_back, _belly, 0.4f)).Sides(8);
        if (Has(kLure)) {
            const Vec3 brow = _body.At(0, 50);
            // Above and well ahead of the brow, so the light hangs in front of the face.
            const Vec3 lamp = brow + Vec3(0, 0.14f, 0.26f);
            _model.Tube(Arc(brow, brow + Vec3(0, 0.3f, 0.08f), lamp), 0.018f, 0.01f, _back).Sides(5);
            _model.Ball(lamp, 0.055f, palette::kYellow).Glow();
        }
        if (Has(kHorns)) {
            const Vec3 base = _body.At(38, 52);
            _model
                .Tube(Arc(base, base + Vec3(0.17f, 0.05f, 0), base + Vec3(0.16f, 0.26f, -0.07f)), 0.05f, 0.006f,
                      palette::kCream)
                .Sides(6)
                .Mirror();
        }
        if (!Has(kPrickles)) return;
        // Yaw and pitch in degrees on one flank; the mirror doubles the seven to fourteen.
        for (const Vec2 place :
             {Vec2(85, 15), Vec2(85, 55), Vec2(115, -20), Vec2(120, 32), Vec2(145, 5), Vec2(155, 45), Vec2(80, -50)}) {
            const Vec3 base = _body.At(place.x, place.y);
            // A cone stands along y, so it is turned to point away from the body's centre.
            _model.Cone(base, 0.028f, 0.09f, _belly)
                .Turn(FromToRotation(kUp, base - _body.centre))
                .Sides(4)
                .Glow(Glow())
                .Mirror();
        }
    }

    // Members are initialised in this order, and it matters: the colours read `_species`, and
    // `_model` refers into `_fish`. The species is held by reference and must outlive the builder.
    const Species& _species;
    const Oval _body;
    const Color _back = Color::Hex(_species.back);
    const Color _belly = Color::Hex(_species.belly);
    const Color _fins = Color::Hex(_species.fins);
    const Color _markings = Color::Hex(_species.markings);
    Creature _fish;
    ModelBuilder& _model = _fish.model;
};

}  // namespace

Creature Design(const Species& species) {
    return Anatomist(species).Make();
}

}  // namespace content::fish
