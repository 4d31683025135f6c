/*
 * Gives the spider course its look of floating islands. The two overrides shape the course's own
 * blocks and checkpoints, while `Surround` fills the space around a finished course with sky,
 * distant islands and clouds. Serial numbers, indices and fixed seeds drive the variation, so the
 * same course gets the same scenery again.
 */
#include "content/modes/spider/SkyIslands.h"

#include "content/course/Outdoors.h"
#include "content/course/Scenery.h"
#include "engine/render/StaticMerge.h"

namespace content {
namespace {

Color Leaves(int serial) {
    constexpr Color kLeaves[] = {Color::Hex(0x4FCB6B), Color::Hex(0xFFA3CF), Color::Hex(0x3FBF8F),
                                 Color::Hex(0xA5DE4F)};
    return InTurn(kLeaves, serial);
}

}  // namespace

void SkyIslands::Block(ModelBuilder& model, Vec3 size, int serial) const {
    constexpr float kSmallestCliff = 2.5f, kTurf = 0.5f, kLayer = 1.3f;
    // If any side is under 2.5, the plain block is used instead. This also means that at least 2
    // units of height remain below the turf, so `layers` is never zero in the divisions below.
    if (std::min({size.x, size.y, size.z}) < kSmallestCliff) return Theme::Block(model, size, serial);

    const Color deep = Color::Hex(0x8A6250);
    // Rounding up keeps each layer at 1.3 or less. A block 5 high leaves 4.5 for the cliff, which
    // gives 4 layers of 1.125.
    const int layers = static_cast<int>(std::ceil((size.y - kTurf) / kLayer));
    const float height = (size.y - kTurf) / static_cast<float>(layers);
    for (int i = 0; i < layers; ++i) {
        // The share marks a layer's middle, and serves both as its height within the cliff and as
        // its blend from deep brown to earth.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(layers);
        const float inset = i % 2 == 0 ? 0.04f : 0.16f;
        const Color color = Lerp(deep, palette::kEarth, share).Shaded(i % 2 == 0 ? 1.08f : 0.95f);
        // The extra 0.1 of height makes layers overlap, so the alternating insets show as ledges
        // without gaps.
        model.Box(kUp * share * (size.y - kTurf), {size.x - inset, height + 0.1f, size.z - inset}, color, 0.18f)
            .Sides(4);
    }
    model.Box(kUp * (size.y - kTurf / 2), {size.x + 0.1f, kTurf, size.z + 0.1f}, palette::kGrass.Shaded(0.85f), 0.18f)
        .Gradient(palette::kGrass);
    // Turned upside down, the cone hangs below the block's base as the island's rocky underside.
    model.Cone(kZero, std::min(size.x, size.z) / 2, 2.6f, deep)
        .Turn(180, 0, 0)
        .Sides(7)
        .Roughen(0.1f, serial)
        .Faceted();
}

void SkyIslands::CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const {
    Theme::CheckpointGround(model, radius, entry, index);
    RandomGenerator random(index);
    // The tree stands on the outside of the turn, where it does not hide the way on.
    const float outside = entry.x > 0 ? -1 : 1;
    // Counts the props really placed, not the bearings tried, so the tree takes the first free
    // bearing even when earlier ones are skipped. For an entry along -z, 148 and -160 lie within
    // 35 degrees of it and drop out: the tree goes to 118, the bush to -105, the rock to -135 and
    // flowers to the remaining three.
    int planted = 0;
    for (const float bearing : {118.0f, -105.0f, 148.0f, -135.0f, 40.0f, -35.0f, 85.0f, -160.0f}) {
        const Vec3 direction = Euler(0, outside * bearing, 0) * kForward;
        if (Angle(direction, entry) < 35) continue;
        model.At(direction * (radius - 0.55f), Euler(0, random.Range(0.0f, 360.0f), 0), random.Range(0.85f, 1.1f));
        switch (planted++) {
            case 0: Tree(model, Leaves(index)); break;
            case 1: Bush(model, Leaves(0)); break;
            case 2: Rock(model, Color::Hex(0xC9C4D8), index); break;
            // `planted` has already been raised here, so the first flower sees 4 and is white, and
            // the next sees 5 and takes an accent colour.
            default: Flower(model, planted % 2 == 0 ? kWhite : Accent(index + planted));
        }
    }
    // Clears the placement, so that shapes added later are not put where the last prop stands.
    model.At();
}

void SkyIslands::Surround(const CourseBuilder& course) {
    SceneObject& root = course.root;
    // The scenery is kept at a distance from these points, so the course must be completely laid
    // before this is called.
    const std::vector<Vec3> footprint = course.Footprint();
    AddSky(root, 52, 35);

    SceneObject& scenery = root.AddChild("Scenery");
    RandomGenerator random(7);
    const auto island = [&](ModelBuilder& model) {
        const int serial = random.Range(0, 100);
        // Uses the base theme's ground on purpose: the override in this class would plant its own
        // props as well as the tree and bush below.
        Theme().CheckpointGround(model, 3, kForward, serial);
        Tree(model.At({random.Range(-1.0f, 1.0f), 0, 0.5f}), Leaves(serial));
        Bush(model.At({-1.2f, 0, -1.4f}, kNoRotation, 1.4f), Leaves(0));
    };
    const auto cloud = [&](ModelBuilder& model) { Cloud(model, random); };
    Scatter(scenery, footprint, {.count = 70, .distance = {15, 55}, .height = {-10, 12}, .scale = {0.7f, 1.9f}}, random,
            island);
    Scatter(scenery, footprint, {.count = 110, .distance = {3, 45}, .height = {-26, -14}, .scale = {1.8f, 3.6f}},
            random, cloud);
    Scatter(scenery, footprint, {.count = 45, .distance = {28, 80}, .height = {2, 30}, .scale = {2, 4}}, random, cloud);
    MergeStatic(scenery, 48);
}

}  // namespace content
