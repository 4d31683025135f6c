/*
 * Draws small props into a model and strews them about a course. The drawing functions only add
 * shapes to the builder they are given. `Strew` picks random places around the footprint and lets
 * a callback accept or refuse each one, and `Scatter` uses it to put an object with a model of its
 * own at each place.
 */
#include "content/course/Scenery.h"

#include "engine/render/MeshRenderer.h"

namespace content {

using namespace palette;

void Tree(ModelBuilder& model, Color leaves) {
    const Color shade = leaves.Shaded(0.72f);
    model.Cone(kZero, 0.26f, 1.7f, Color::Hex(0x8B5A3C), 0.15f).Sides(7);
    model.Ball({0, 2.4f, 0}, 1.1f, shade).Gradient(leaves).Sides(11).Sway(0.07f);
    model.Ball({0.75f, 1.9f, 0.2f}, 0.68f, shade).Gradient(leaves).Sides(9).Sway(0.05f);
    model.Ball({-0.65f, 2, -0.3f}, 0.62f, shade).Gradient(leaves).Sides(9).Sway(0.05f);
}

void Bush(ModelBuilder& model, Color leaves) {
    model.Ball({0, 0.25f, 0}, 0.45f, leaves.Shaded(0.75f)).Gradient(leaves).Sides(8);
    model.Ball({0.42f, 0.15f, 0.1f}, 0.32f, leaves.Shaded(0.75f)).Gradient(leaves).Sides(7);
}

void Flower(ModelBuilder& model, Color petals) {
    model.Cone(kZero, 0.025f, 0.36f, kGrass.Shaded(0.7f), 0.02f).Sides(3).Fine();
    model.Star({0, 0.37f, 0}, 0.2f, petals).Turn(75, 0, 0).Fine();
}

void Rock(ModelBuilder& model, Color color, int seed) {
    model.Ellipsoid({0, 0.18f, 0}, {0.55f, 0.4f, 0.45f}, color).Sides(6).Roughen(0.07f, seed).Faceted();
}

void Cloud(ModelBuilder& model, RandomGenerator& random) {
    const int puffs = random.Range(3, 5);
    for (int i = 0; i < puffs; ++i) {
        // Three puffs lie at -1, 0 and 1, four at -1.5 to 1.5. The factor for the radius is 1.25
        // in the middle, 0.95 at 1 and 0.8 at 1.5, so the cloud tapers towards its ends.
        const float along = static_cast<float>(i) - static_cast<float>(puffs - 1) / 2;
        const float radius = random.Range(0.9f, 1.15f) * (1.25f - 0.3f * std::abs(along));
        model
            .Ellipsoid({along * 1.15f, radius * 0.35f, random.Range(-0.4f, 0.4f)}, radius * Vec3(1.1f, 0.7f, 1),
                       Color::Hex(0xD5E2FA))
            .Gradient(kWhite)
            .Glow(0.55f)
            .Sides(14);
    }
}

void Cobweb(ModelBuilder& model, float radius) {
    constexpr int kSpokes = 8;
    const float thread = 0.015f + radius * 0.018f;
    // Each bar runs right through the middle and makes two spokes, so four bars 45 degrees apart
    // give eight.
    for (int i = 0; i < kSpokes / 2; ++i) {
        model.Box(kZero, {thread * 2, 2 * radius, thread}, kWhite, 0)
            .Turn(0, 0, 360.0f * static_cast<float>(i) / kSpokes)
            .Sides(4)
            .Glow(0.6f);
    }
    for (const float share : {0.32f, 0.6f, 0.88f}) {
        model.Torus(kZero, radius * share, thread, kWhite).Turn(90, 0, 0).Sides(kSpokes).Glow(0.6f);
    }
}

void Strew(std::span<const Vec3> footprint, const Scattering& scattering, RandomGenerator& random,
           const std::function<bool(Vec3 position)>& place) {
    constexpr int kTriesEach = 20;
    const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    // Ten places get at most 200 tries, so a crowded course ends the loop with fewer instead of
    // holding it up for ever.
    for (int placed = 0, tries = 0; placed < scattering.count && tries < kTriesEach * scattering.count; ++tries) {
        // The upper bound is exclusive, which keeps the index valid. `footprint` must not be empty
        // when the count is above 0.
        const Vec3 near = footprint[random.Range(0, static_cast<int>(footprint.size()))];
        const Quat bearing = Euler(0, within({0, 360}), 0);
        Vec3 position = near + bearing * kForward * within(scattering.distance);
        position.y = within(scattering.height) + (scattering.absoluteHeight ? 0 : near.y);
        const auto tooNear = [&](Vec3 point) { return Length(Flat(point - position)) < scattering.distance.x; };
        // Being far enough from the chosen point is not enough: where the course bends back, the
        // place may lie right on another part of it.
        if (std::ranges::any_of(footprint, tooNear)) continue;
        if (place(position)) ++placed;
    }
}

void Scatter(SceneObject& parent, std::span<const Vec3> footprint, const Scattering& scattering,
             RandomGenerator& random, const std::function<void(ModelBuilder&)>& prop) {
    Strew(footprint, scattering, random, [&](Vec3 position) {
        ModelBuilder model;
        // Runs once for each accepted place, so a prop that draws random numbers comes out
        // different each time.
        prop(model);
        SceneObject& object = parent.AddChild("Prop", position, Euler(0, random.Range(0.0f, 360.0f), 0));
        object.transform.SetLocalScale(Vec3(random.Range(scattering.scale.x, scattering.scale.y)));
        object.Add<MeshRenderer>(model.Build(scattering.detail)).castShadows = scattering.castShadows;
        return true;
    });
}

}  // namespace content
