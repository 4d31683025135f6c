// Deadly ground.
#include "Scripts/Logic/Platform/PlatformKill.h"
#include "Scripts/Logic/Platform/PlatformTrap.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "engine/animation/Animator.h"
#include "engine/render/JointedRenderer.h"

namespace content {
namespace {

using namespace palette;

/// Makes a deadly patch whose top is centred on `top`.
using PatchMaker = void (*)(Piece& piece, Vec3 top, Vec2 size);

// Shared by the colliders and the boxes drawn over them, so that what is seen and what is solid
// are equally deep.
constexpr float kPatchThickness = 0.4f;

// The solid and tagged part that the kinds of patch have in common. It is returned so that the
// caller can add the component that makes it act.
SceneObject& AddPlate(Piece& piece, Vec3 top, Vec2 size) {
    SceneObject& plate = piece.root.AddChild("Hazard", top);
    plate.tag = "Kill";
    MakeSolid(plate, {.size = size, .thickness = kPatchThickness});
    return plate;
}

/// Calls `visit` with the middle of each cell of a grid over a patch.
void ForEachCell(Vec2 size, float cell, const std::function<void(Vec3 at)>& visit) {
    // As many whole cells as fit, but at least one, so that a patch narrower than a cell isn't
    // left bare. The cells then stretch to fill the patch: 4 by 1.3 with cells of 1 gives four of
    // 1 by 1.3.
    const Vec2Int cells = glm::max(Vec2Int(size / cell), 1);
    for (int i = 0; i < cells.x * cells.y; ++i) {
        // The index runs along x first. For those four cells the middles are at x = -1.5, -0.5,
        // 0.5 and 1.5.
        const Vec2 at = ((Vec2(i % cells.x, i / cells.x) + 0.5f) / Vec2(cells) - 0.5f) * size;
        visit({at.x, 0, at.y});
    }
}

void DrawBubbles(ModelBuilder& model, Vec3 top, Vec2 size, float cell, Color color) {
    // Seeded from the place along the course, so a patch gets the same bubbles whenever it is
    // built. The absolute value matters, as converting a negative float to an unsigned integer is
    // undefined.
    RandomGenerator random(static_cast<uint64_t>(std::abs(top.z) * 10));
    ForEachCell(size, cell, [&](Vec3 at) {
        const Vec2 offset = random.InsideUnitCircle() * cell * 0.25f;
        const float radius = random.Range(0.12f, 0.26f);
        model.Cone(top + at + Vec3(offset.x, 0, offset.y), radius, radius * 0.45f, color, radius * 0.5f)
            .Sides(6)
            .Glow()
            .Fine();
    });
}

void AddLava(Piece& piece, Vec3 top, Vec2 size) {
    AddPlate(piece, top, size).Add<Game::PlatformKill>();
    piece.decor.Box(top + kDown * kPatchThickness / 2.0f, {size.x + 0.1f, kPatchThickness, size.y}, kDanger, 0.05f)
        .Sides(4)
        .Glow(0.85f);
    DrawBubbles(piece.decor, top, size, 1, kOrange);
}

/// The spikes are one joint, which shoots up and sinks back.
std::shared_ptr<const AnimatorController> SpikeMotion() {
    // The state's name is taken from PlatformTrap, so that the trap and this controller can't come
    // to disagree about it.
    constexpr const char* kSprung = Game::PlatformTrap::kSprungState;
    const auto thrust = [](Pose pose, const ClipTime& time) {
        // The smaller of two ramps: up during the first eighth of the clip, full until two thirds,
        // then down to nothing at the end. At phase 0.05 it adds 2.8 * 0.4 = 1.12 to the height's
        // scale.
        pose[0].scale.y += 2.8f * std::min(Clamp01(time.phase * 8), Clamp01((1 - time.phase) * 3));
    };
    // The thrust doesn't loop. Its end leads back to Armed, from where the trap can spring again.
    const AnimatorLayer layer{.states = {{"Armed", {"Armed"}}, {kSprung, {"Thrust", 1.1f, false, thrust}}},
                              .transitions = {{.from = kSprung, .to = "Armed", .atEnd = true}}};
    return std::make_shared<AnimatorController>(1, std::vector{layer});
}

void AddSpikes(Piece& piece, Vec3 top, Vec2 size) {
    piece.decor.Box(top + kDown * kPatchThickness / 2.0f, {size.x + 0.1f, kPatchThickness, size.y}, kIron, 0.05f)
        .Sides(4);
    SceneObject& plate = AddPlate(piece, top, size);
    // A thin trigger on top of the plate, slightly smaller than it, carries the sound. The plate
    // itself stays solid.
    AddTrigger(plate, kZero, {size.x - 0.1f, 0.04f, size.y - 0.1f}).object.Add<TouchCue>("Sounds/Trap");

    ModelBuilder model;
    ForEachCell(size, 0.6f,
                [&](Vec3 at) { model.Cone(at, 0.2f, 0.36f, kDanger).Gradient(kOrange).Sides(5).Glow(0.6f); });
    SceneObject& spikes = piece.Device("Spikes", top);
    // The joint is at the level of the plate's top, where the cones have their bases. Scaling it
    // in y therefore lengthens the spikes upwards and leaves their feet in place.
    Transform& joint = spikes.AddChild("Joint").transform;
    Animator& animator = spikes.Add<Animator>(SpikeMotion()).Drive(joint);
    auto& renderer = spikes.Add<JointedRenderer>(model.Build());
    // The whole mesh follows this single joint, the one that SpikeMotion moves as pose[0].
    renderer.BindLocal({joint});
    renderer.animator = animator;
    // The trap sits on the plate, which is what gets touched, and the animator on the spikes, so
    // it has to be handed over.
    plate.Add<Game::PlatformTrap>()._animator = animator;
}

/// Patches across the whole way, sunk a little so that their edges are seen and felt as edges.
void LayStripes(Piece& piece, int count, float depth, PatchMaker addPatch) {
    constexpr float kSunk = 0.14f;
    const Vec2 floor(piece.Size("width", 4), piece.Size("spacing", 3));
    Vec3 edge = kZero;
    // Each round lays a floor and the patch behind it. With floors of 3 and patches of 1.3 the
    // patches are centred at 3.65, 7.95 and 12.25, and `edge` ends at 12.9, where the last landing
    // closes the row.
    for (int i = 0; i < count; ++i, edge.z += floor.y + depth) {
        Landing(piece, edge, floor);
        addPatch(piece, edge + Vec3(0, -kSunk, floor.y + depth / 2), {floor.x, depth});
    }
    LastLanding(piece, edge, floor);
}

/// Patches on one floor that leave a way round on alternate sides.
void LayWeave(Piece& piece, int count, float depth, PatchMaker addPatch) {
    constexpr float kRaised = 0.05f, kOpening = 2, kBerth = 1;
    const float width = piece.Size("width", 6), spacing = piece.Size("spacing", 2.6f);
    // The opening takes 2 of the width, so this leaves a patch at least 1 wide.
    if (width < kOpening + 1) piece.json["width"].Fail("expected at least 3");
    // There is a stretch of plain floor before each patch and one after the last: (2.6 + 2.6) * 3
    // + 2.6 = 18.2.
    const float length = (spacing + depth) * static_cast<float>(count) + spacing;
    piece.Floor({0, 0, length / 2}, {.size = {width, length}});
    piece.Step({0, 0, 0.8f}, Vec2(0.6f));
    for (int i = 0; i < count; ++i) {
        const float z = spacing + depth / 2 + (spacing + depth) * static_cast<float>(i);
        // The patch is pushed to one edge. On a floor of 6 it is 4 wide and centred at x = -1,
        // from -3 to 1, which leaves the opening from 1 to 3. It lies slightly above the floor so
        // that the two tops don't coincide.
        addPatch(piece, {-Alternate(i) * kOpening / 2, kRaised, z}, {width - kOpening, depth});
        for (const float along : {-1.0f, 1.0f}) {
            // Two steps in the middle of the opening, here x = 2, one before the patch and one
            // behind it, lead the route round instead of across.
            piece.Step({Alternate(i) * (width - kOpening) / 2, 0, z + along * (depth / 2 + kBerth)}, Vec2(0.5f));
        }
    }
    piece.Step({0, 0, length - 0.8f}, Vec2(0.6f));
    piece.End({0, 0, length});
}

void LayPatches(Piece& piece, PatchMaker addPatch) {
    // The choice of layout also sets the default depth, as a patch that is walked round can be
    // deeper than one that is jumped.
    const bool weave = piece.json.Get("weave", false);
    (weave ? LayWeave : LayStripes)(piece, piece.Count("count", 3), piece.Size("depth", weave ? 2.6f : 1.3f), addPatch);
}

/// Round stones in a basin of something deadly.
void Stones(Piece& piece) {
    constexpr float kLevel = -0.5f, kBasinDepth = 0.9f, kShore = 1.4f, kRim = 0.35f;
    constexpr Vec2 kBank(4, 2.4f);
    const int count = piece.Count("count", 4);
    const float size = piece.Size("size", 2.4f);
    const float pitch = size + piece.json.Get("spacing", 0.8f);
    const float zigzag = piece.json.Get("zigzag", 0.6f);
    const Color color = piece.json.Get("color", kDanger);
    Landing(piece, kZero, kBank);

    // Long enough for the stones and one gap more than there are stones: four of 2.4 and five gaps
    // of 0.8 make 3.2 * 5 - 2.4 = 13.6. The zigzag may be negative, hence its absolute value in
    // the width.
    const Vec2 pool(size + 2 * (std::abs(zigzag) + kShore), pitch * static_cast<float>(count + 1) - size);
    for (int i = 0; i < count; ++i) {
        // The first stone is centred at 2.4 - 1.2 + 3.2 = 4.4, so its near edge is one gap past
        // the bank.
        const Vec3 top(zigzag * Alternate(i), 0, kBank.y - size / 2 + pitch * static_cast<float>(i + 1));
        piece.FloorStep(top, {.size = Vec2(size), .round = true}).size = Vec2(size / 3);
    }
    LastLanding(piece, kForward * (kBank.y + pool.y), kBank);

    const Vec3 middle(0, kLevel, kBank.y + pool.y / 2);
    const Vec3 basin(pool.x + 2 * kRim, kBasinDepth, pool.y + 2 * kRim);
    const Color rock = Color::Hex(0x8A7F99);
    piece.decor.At(middle);
    piece.decor.Box(kDown * (kBasinDepth / 2 + 0.05f), basin, rock.Shaded(0.7f), 0.25f).Gradient(rock).Sides(4);
    piece.decor.Box({(pool.x + kRim) / 2, -0.05f, 0}, {kRim, 0.45f, basin.z}, rock, 0.12f).Sides(4).Mirror();
    for (const float end : {-1.0f, 1.0f}) {
        piece.decor.Box({0, -0.05f, end * (pool.y + kRim) / 2}, {pool.x, 0.45f, kRim}, rock, 0.12f).Sides(4);
    }
    // Still drawn relative to `middle`, so kZero is the surface of the pool and not the height of
    // the stones.
    DrawBubbles(piece.decor, kZero, pool, 1.8f, color == kDanger ? kOrange : kWhite);

    SceneObject& water = piece.Device("Water", middle);
    ModelBuilder surface;
    // Lowered by half its thickness, so that its top is exactly at the pool's level.
    surface.Box(kDown * 0.02f, {pool.x, 0.04f, pool.y}, kWhite, 0).Glow(color == kDanger ? 0.8f : 0);
    Show(water, surface, Material::Make({.color = color, .shader = Shader::Water})).castShadows = false;
    water.Add<Game::PlatformWater>();
    // The deadly part is a trigger below the surface, not the surface itself: bodies sink in and
    // are then caught. It has the size of the basin, so it extends under the rim as well.
    SceneObject& depths = AddTrigger(water, kDown * kBasinDepth, basin).object;
    depths.tag = "Kill";
    depths.Add<TouchCue>("Sounds/Splash");
}

}  // namespace

void RegisterHazards() {
    // Both kinds share LayPatches and its settings, and differ in the maker that is passed on.
    PieceKind::Register("lava", [](Piece& piece) { LayPatches(piece, AddLava); });
    PieceKind::Register("spikes", [](Piece& piece) { LayPatches(piece, AddSpikes); });
    PieceKind::Register("stones", Stones);
}

}  // namespace content
