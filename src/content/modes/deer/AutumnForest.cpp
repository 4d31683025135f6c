/*
 * Draws the floors, blocks and checkpoint grounds of the river course, and the supports that carry
 * them down into the water. Floor and Support sort a slab by the same test, round, crag or
 * boardwalk, so that the top and what stands beneath it match. Shapes are drawn in the floor's own
 * space with the walking surface at height zero; only Support looks up the world height, to find
 * the river below.
 */
#include "content/modes/deer/AutumnForest.h"

#include "content/course/CourseBuilder.h"
#include "content/course/Scenery.h"
#include "content/modes/deer/ForestProps.h"
#include "engine/physics/Collider.h"

namespace content {
namespace {

using namespace forest;
using namespace palette;

constexpr float kTurfDepth = 0.4f;

/// A broad floor is a crag; a narrow one is a boardwalk, or a stump when it is round.
bool IsCrag(const Slab& slab) {
    // The shorter side decides: a floor of 6 by 4.4 is a crag, one of 4 by 5 a boardwalk.
    constexpr float kNarrowestCrag = 4.3f;
    return std::min(slab.size.x, slab.size.y) >= kNarrowestCrag;
}

/// Fallen leaves on a floor, within `reach` of its middle along each axis.
void Litter(ModelBuilder& model, Vec2 reach, int count, int serial) {
    // The serial seeds the generator, so a floor gets the same leaves whenever it is built.
    RandomGenerator random(serial);
    for (int i = 0; i < count; ++i) {
        const Vec3 at(random.Range(-reach.x, reach.x), 0.015f, random.Range(-reach.y, reach.y));
        model.Cushion(at, {{0, 0.24f}, {0.13f, -0.03f}, {0, -0.17f}, {-0.13f, -0.03f}}, 0.02f, Leaves(i))
            .Turn(90, random.Range(0.0f, 360.0f), 0)
            .Fine();
    }
}

void Boardwalk(ModelBuilder& model, Vec2 size, int serial) {
    constexpr float kPlank = 0.8f, kThickness = 0.3f, kJoint = 0.06f;
    // Planks stretch or shrink to fill the length exactly: 5 long gives round(6.25) = 6 planks at
    // a pitch of 0.83. The minimum of one keeps a very short floor from dividing by zero.
    const int count = std::max(1, static_cast<int>(std::round(size.y / kPlank)));
    const float pitch = size.y / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const Vec3 centre(0, -kThickness / 2, pitch * (static_cast<float>(i) + 0.5f) - size.y / 2);
        const Color wood = Lerp(kTimber, kEarth, 0.2f + 0.2f * static_cast<float>((i * 2 + serial) % 3));
        model.Box(centre, {size.x, kThickness, pitch - kJoint}, wood, 0);
    }
    // A dark beam whose top, at -0.2, lies inside the planks, so that it shows through the joints.
    model.Box({0, -0.45f, 0}, {size.x - 0.25f, 0.5f, size.y - 0.1f}, kBark, 0);
}

/// Beds of rock from `top` down to `bottom`, each a little in or out.
void Strata(ModelBuilder& model, Vec2 size, float top, float bottom) {
    constexpr float kBed = 1.5f;
    // Rounding up lets the last bed pass below `bottom` rather than stop short of it.
    const int count = static_cast<int>(std::ceil((top - bottom) / kBed));
    for (int i = 0; i < count; ++i) {
        const float level = top - kBed * static_cast<float>(i);
        const Vec2 bed = size - (i % 2 == 0 ? 0.12f : 0.3f);
        const Color color = Lerp(kRock, kWetRock, InverseLerp(top, bottom, level) * 0.8f + (i % 2 == 0 ? 0 : 0.2f));
        // Each box is 0.2 taller than its bed, so neighbours overlap and leave no gap. The first
        // one therefore rises 0.1 above `top`.
        model.Box(kUp * (level - kBed / 2), {bed.x, kBed + 0.2f, bed.y}, color, 0.2f).Sides(4);
    }
}

/// A tower of rock whose top is at the origin.
void Stack(ModelBuilder& model, float radius, float depth, int seed) {
    // The profile runs from the foot upwards and ends halfway into the turf, which hides the rim.
    const std::vector<Vec2> profile = {{radius * 1.04f, -depth},
                                       {radius * 0.9f, -depth * 0.62f},
                                       {radius * 0.98f, -depth * 0.3f},
                                       {radius * 0.92f, -kTurfDepth / 2}};
    model.Lathe(kZero, profile, kWetRock).Gradient(kRock).Sides(10).Roughen(radius * 0.035f, seed).Faceted();
}

}  // namespace

void AutumnForest::Floor(ModelBuilder& model, const Slab& slab, int serial) const {
    const float radius = slab.size.x / 2;
    if (slab.round) {
        model.Cylinder(kDown * slab.thickness, radius, slab.thickness, kBark, 0.1f).Gradient(kEarth).Sides(16);
        for (int ring = 0; ring < 4; ++ring) {
            const auto inward = static_cast<float>(ring);
            const Color wood = ring % 2 == 0 ? kTimber : Lerp(kTimber, kEarth, 0.45f);
            // Each smaller disc is 0.008 taller than the one around it; at equal heights the wider
            // disc would cover the inner rings.
            model.Cylinder(kZero, radius * (0.88f - 0.2f * inward), 0.008f * (inward + 1), wood).Sides(16);
        }
    } else if (IsCrag(slab)) {
        model.Box(kDown * kTurfDepth / 2.0f, {slab.size.x, kTurfDepth, slab.size.y}, kTurf.Shaded(0.8f), 0.16f)
            .Gradient(kTurf);
        Litter(model, slab.size / 2.0f - 0.4f, 9, serial);
    } else {
        Boardwalk(model, slab.size, serial);
    }
}

void AutumnForest::Block(ModelBuilder& model, Vec3 size, int /*serial*/) const {
    model.Box(kUp * size.y / 2.0f, size, kWetRock, 0.2f).Gradient(kRock);
}

void AutumnForest::CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const {
    model.Cylinder(kDown * kTurfDepth, radius, kTurfDepth, kTurf.Shaded(0.8f), 0.18f).Gradient(kTurf).Sides(24);
    // Leaves fall in a square, whose corners lie at 0.68 * 1.41 = 0.96 of the radius, still on the
    // round ground.
    Litter(model, Vec2(radius * 0.68f), 26, index);
    int planted = 0;
    for (const float bearing : {-100.0f, 105.0f, -125.0f, 130.0f, 85.0f, -80.0f}) {
        const Vec3 direction = Euler(0, bearing, 0) * kForward;
        // Keeps the side of the entry clear. Skipped bearings do not count as planted, so the
        // props come in the same order wherever the entry is: with it at bearing 105, three places
        // drop out, and the other three still get the two trees and the pumpkin.
        if (Angle(direction, entry) < 55) continue;
        model.At(direction * (radius - 0.6f), Euler(0, bearing, 0), planted < 2 ? 0.75f : 1.1f);
        switch (planted++) {
            case 0: Tree(model, Leaves(index)); break;
            case 1: index % 2 == 0 ? Fir(model) : Tree(model, Leaves(index + 2)); break;
            case 2: Pumpkin(model); break;
            case 3: Bush(model, Leaves(index + 1)); break;
            default: Toadstool(model);
        }
    }
    // Resets the placement, or later shapes would be drawn at the last prop.
    model.At();
}

void AutumnForest::Support(SceneObject& floor, const Slab& slab) const {
    constexpr float kSubmerged = 0.6f, kWake = 0.9f;
    // A floor at world height 0 stands 3.5 above the river, and its support reaches 0.6 further,
    // to 4.1 below the floor, so that the foot stays under water.
    const float height = floor.transform.Position().y - kRiverLevel, depth = height + kSubmerged;
    const float radius = slab.size.x / 2;
    const Vec3 bed = kDown * depth, waterline = kDown * height;
    SceneObject& support = floor.AddChild("Support");
    ModelBuilder model;
    if (slab.round) {
        // Size alone tells a checkpoint from a stump: a round floor at least this wide gets the
        // rock tower.
        const bool isCheckpoint = radius >= CourseBuilder::kCheckpointRadius;
        if (isCheckpoint) {
            Stack(model, radius, depth, static_cast<int>(height * 10));
        } else {
            model
                .Lathe(bed, {{radius * 1.1f, 0}, {radius * 0.92f, 1.6f}, {radius * 0.92f, depth - 0.3f}},
                       kBark.Shaded(0.7f))
                .Gradient(kBark)
                .Sides(12)
                .Faceted();
        }
        model.Cylinder(waterline, radius + kWake, 0.04f, kFoam).Sides(14).Glow(0.6f);
        // The collider fills only the space between the slab's underside and the foot. With a
        // depth of 4.1 and a slab 1 thick, it is 3.1 high and centred at -2.55.
        support.Add<CylinderCollider>(radius * 0.9f, depth - slab.thickness).center =
            (bed + kDown * slab.thickness) / 2.0f;
    } else if (IsCrag(slab)) {
        // The extra 0.1 offsets the overlap that Strata adds, so the rock ends in the middle of
        // the turf.
        Strata(model, slab.size, -kTurfDepth / 2 - 0.1f, -depth);
        model.Box(waterline, {slab.size.x + kWake, 0.08f, slab.size.y + kWake}, kFoam, 0).Glow(0.6f);
        support.Add<BoxCollider>(Vec3(slab.size.x, depth - slab.thickness, slab.size.y),
                                 (bed + kDown * slab.thickness) / 2.0f);
    } else {
        // Posts stand near the four corners, two drawn and two mirrored, and end at the underside
        // of the planks. This branch adds no collider, so the posts do not block anything.
        for (const float end : {-1.0f, 1.0f}) {
            const Vec3 corner(radius - 0.3f, 0, end * (slab.size.y / 2 - 0.35f));
            model.Cylinder(bed + corner, 0.22f, depth - 0.3f, kBark.Shaded(0.7f)).Gradient(kBark).Sides(6).Mirror();
            model.Cylinder(waterline + corner, kWake * 0.7f, 0.04f, kFoam).Sides(7).Glow(0.6f).Mirror().Fine();
        }
    }
    Show(support, model);
}

}  // namespace content
