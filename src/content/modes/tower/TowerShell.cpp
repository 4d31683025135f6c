/*
 * Builds the scenery of a tower climb: arcaded walls for its storeys, sections of the central
 * pillar, colliders for the piers, a crown, and the sky, island and sea around. Walls, pier
 * colliders and turrets line up because they are laid out about one vertical axis in steps of
 * kBayDegrees. The wall meshes are made once, when the storey template is created, and hold two
 * material slots that each renderer fills in the same order. Drawing and collision are separate
 * jobs: MakePiersSolid adds boxes that match the drawn piers. The surroundings are gathered under
 * one object, which is merged after its last piece is added.
 */
#include "content/modes/tower/TowerShell.h"

#include "Scripts/Logic/Platform/PlatformKill.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor.h"
#include "content/course/Outdoors.h"
#include "content/course/Perils.h"
#include "content/course/Scenery.h"
#include "content/course/pieces/Devices.h"
#include "engine/render/StaticMerge.h"

namespace content {
namespace {

using namespace palette;

// Eighteen bays give 20 degrees each. Turrets and fins are spaced to suit this number as well, so
// check AddTowerCrown and AddGround when changing it.
constexpr int kBays = 18;
constexpr float kBayDegrees = 360.0f / kBays;
constexpr float kWallThickness = 1.1f;
/// As modelled; each floor stretches it.
constexpr float kWallHeight = 8;
constexpr float kCornice = 0.55f;
constexpr float kSpringLine = 4;
/// The entries of a wall's materials.
constexpr size_t kPaint = 0, kTrim = 1;

// A bearing of 0 points along +z and 90 along +x.
Vec3 OnRing(float degrees, float radius, float height) {
    return Euler(0, degrees, 0) * Vec3(0, height, radius);
}

/// The height of an arch's opening; `across` runs from -1 at one pier to 1 at the other.
float ArchHeight(int style, float across) {
    // The max keeps rounding from handing sqrt a negative number at the piers. There `round` is 0,
    // so every style starts at 4; at the middle they reach 6.7, 7 and 6.5 for styles 0, 1 and 2,
    // all below the cornice, which starts at 7.45.
    const float round = std::sqrt(std::max(0.0f, 1 - across * across));
    if (style == 1) return kSpringLine + 3 * Lerp(round, 1 - std::abs(across), 0.45f);
    if (style == 2) return kSpringLine + 2.5f * std::sqrt(round);
    return kSpringLine + 2.7f * round;
}

/// A flat face, whose front is turned towards `facing`.
void AddFace(Mesh& mesh, std::array<Vec3, 4> corners, Vec3 facing, size_t slot) {
    // The cross product of the diagonals gives the side that the corner order faces, so callers
    // may list corners either way round. The normal is worked out after the reversal, or it would
    // point backwards.
    if (Dot(Cross(corners[2] - corners[0], corners[3] - corners[1]), facing) < 0) std::ranges::reverse(corners);
    const Vec3 normal = Normalized(Cross(corners[2] - corners[0], corners[3] - corners[1]));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : corners) {
        // Paint is a neutral white that darkens to 0.85 at the foot of the wall; trim keeps its
        // cream at any height.
        const Color color = slot == kTrim ? kCream : kWhite.Shaded(Lerp(0.85f, 1.0f, corner.y / kWallHeight));
        mesh.AddVertex({.position = corner, .normal = normal, .color = color, .glow = 0.7f});
    }
    mesh.AddQuad(first, first + 1, first + 2, first + 3, slot);
}

/// One bay about +z: an arch between two half piers.
Mesh Bay(int style) {
    // The opening reaches 8.2 degrees to each side of a bay that reaches 10, which leaves 1.8
    // degrees of masonry per side. Two neighbours together make a pier of 3.6 degrees, about 1.5
    // wide at the inner radius.
    constexpr int kSegments = 8;
    constexpr float kOpening = kBayDegrees * 0.41f, kOuter = kTowerRadius + kWallThickness;
    // The lower edge of the masonry, as (degrees, height).
    std::vector<Vec2> edge = {{-kBayDegrees / 2, 0}, {-kOpening, 0}};
    for (int i = 0; i <= kSegments; ++i) {
        // Cosine steps crowd the points towards the piers, where the arch is steepest: the first
        // step goes from -1 only to -0.92, yet a round arch already rises there from 4 to about
        // 5.03.
        const float across = -std::cos(kPi * static_cast<float>(i) / kSegments);
        edge.emplace_back(across * kOpening, ArchHeight(style, across));
    }
    edge.insert(edge.end(), {{kOpening, 0}, {kBayDegrees / 2, 0}});

    Mesh bay;
    for (size_t i = 1; i < edge.size(); ++i) {
        // With a `top` the quad rises from the edge to that height; without one it joins the same
        // stretch of edge at two radii, which gives the underside.
        const auto face = [a = edge[i - 1], b = edge[i]](float radius, float otherRadius, std::optional<float> top) {
            return std::array{OnRing(a.x, radius, a.y), OnRing(b.x, radius, b.y),
                              OnRing(b.x, otherRadius, top.value_or(b.y)), OnRing(a.x, otherRadius, top.value_or(a.y))};
        };
        const Vec2 along = edge[i] - edge[i - 1];
        // The upright sides of the opening have no width, so a wall face above them would be an
        // empty sliver.
        if (along.x > 1e-3f) {
            AddFace(bay, face(kTowerRadius, kTowerRadius, kWallHeight), -kForward, kPaint);
            AddFace(bay, face(kOuter, kOuter, kWallHeight), kForward, kPaint);
        }
        // The direction is the edge turned a quarter clockwise: an upright rising on the left
        // faces +x, into the opening, and the arch faces down. The level feet of the piers get no
        // face, as they rest on what is below.
        if (along.y != 0) AddFace(bay, face(kTowerRadius, kOuter, {}), {along.y, -along.x, 0}, kTrim);
    }
    return bay;
}

Shape& DrawBand(ModelBuilder& model, float base, float height, float proud, Color color) {
    const float inner = kTowerRadius - proud, outer = kTowerRadius + kWallThickness + proud;
    // The first point is repeated at the end to close the loop, so that the inner side is drawn
    // too.
    const std::vector<Vec2> section = {{inner, 0}, {outer, 0}, {outer, height}, {inner, height}, {inner, 0}};
    return model.Lathe(kUp * base, section, color).Sides(2 * kBays).Glow(0.55f);
}

// One ring of wall for a style, with trim and masonry in a single mesh. Everything drawn through
// `trim` lands in slot kTrim, while the bays bring their own slots with them.
std::shared_ptr<Mesh> WallMesh(int style) {
    ModelBuilder trim;
    trim.Using(kTrim);
    DrawBand(trim, kWallHeight - kCornice, kCornice, 0.4f, kCream);
    // Half a bay of turn moves what follows from the middle of the arches to the piers, at 10, 30,
    // 50 degrees and so on.
    trim.At(kZero, Euler(0, kBayDegrees / 2, 0));
    trim.Box({0, kSpringLine, kTowerRadius + kWallThickness / 2}, {1.85f, 0.4f, kWallThickness + 0.35f}, kCream, 0)
        .Glow(0.55f)
        .Around(kBays);
    trim.Star({0, 6.1f, kTowerRadius - 0.1f}, 0.62f, kCream, 4 + style % 2).Glow(0.7f).Around(kBays);

    const std::shared_ptr<Mesh> wall = trim.Build();
    const Mesh bay = Bay(style);
    for (int i = 0; i < kBays; ++i) wall->Append(bay, Compose(kZero, Euler(0, kBayDegrees * static_cast<float>(i), 0)));
    return wall;
}

// The fog has the colour of the horizon, so distant things fade into the sky; change the two
// together.
void AddDaylight(SceneObject& parent) {
    const Atmosphere air{.skyTop = Color::Hex(0x3F8FFF),
                         .skyHorizon = Color::Hex(0xD4ECFF),
                         .skyBottom = Color::Hex(0x9ED6FF),
                         .dapple = 0,
                         .ambientSky = Color::Hex(0xB8BADA),
                         .ambientGround = Color::Hex(0xB0A6BE),
                         .fogColor = Color::Hex(0xD4ECFF),
                         .fogDensity = 0.0055f};
    AddSky(parent, 48, -40, air).intensity = 0.9f;
}

// The grass ends at height 0. The cone under it spans -1.2 to -0.2, so the sea at -0.7 meets its
// slope and forms a beach.
void DrawIsland(ModelBuilder& model, float radius, int sides) {
    model.Cone(kDown * 1.2f, radius * 1.06f + 1.5f, 1, Color::Hex(0xFFE7A8), radius * 1.03f).Sides(sides);
    model.Cylinder(kDown * 0.4f, radius, 0.4f, kGrass, 0.15f).Sides(sides);
}

void AddGround(SceneObject& parent) {
    constexpr float kIsland = kTowerRadius + 9, kSea = 900, kSeaLevel = -0.7f;
    SceneObject& island = parent.AddChild("Island");
    MakeSolid(island, {.size = Vec2(2 * kIsland), .thickness = 3, .round = true});
    ModelBuilder model;
    DrawIsland(model, kIsland, 2 * kBays);
    // Flat rings, so that no pixel of the ground is painted more than twice.
    const Color paving = Color::Hex(0xF3E2BE);
    // The small lift keeps the paving from lying in the same plane as the grass.
    model.Lathe(kUp * 0.02f, {{kTowerRadius + 2.2f, 0}, {kTowerRadius - 1.6f, 0}}, paving).Sides(2 * kBays);
    model.Lathe(kUp * 0.02f, {{kPillarRadius + 3.5f, 0}, {0, 0}}, paving).Sides(kBays);
    Show(island, model).castShadows = false;

    RandomGenerator random(3);
    // Every planting draws from the one generator, so changing a count or a range also moves
    // whatever is planted after it.
    const auto plant = [&](int count, Vec2 radii, const std::function<void(ModelBuilder&)>& prop) {
        Scatter(island, std::array{kZero}, {.count = count, .distance = radii, .scale = {1, 1.6f}}, random, prop);
    };
    const auto anyAccent = [&] { return Theme::Accent(random.Range(0, 6)); };
    plant(26, {kTowerRadius + 4, kIsland - 1.5f}, [](ModelBuilder& tree) { Tree(tree, Color::Hex(0x4FCB6B)); });
    plant(14, {kPillarRadius + 4, 10}, [](ModelBuilder& bush) { Bush(bush, Color::Hex(0x4FCB6B)); });
    plant(60, {kPillarRadius + 4, kTowerRadius - 2}, [&](ModelBuilder& flower) { Flower(flower, anyAccent()); });

    SceneObject& sea = parent.AddChild("Sea", kUp * kSeaLevel);
    // The sea hangs under the scenery that is merged at the end, and this marks it to stay a
    // separate object with its own water material.
    sea.Add<KeepUnmerged>();
    ModelBuilder water;
    std::vector<Vec2> rings;
    // Rings shrink by 1.3 each time, so the faces are small near the island and large far out. The
    // bound makes the last ring at most kIsland: here they run from 450 down to about 32.6, which
    // hides the hole under the island of 33.
    for (float radius = kSea / 2; radius > kIsland / 1.3f; radius /= 1.3f) rings.emplace_back(radius, 0);
    water.Lathe(kZero, std::move(rings), kWhite).Sides(24);
    sea.Add<MeshRenderer>(water.Build(), Material::Make({.color = Color::Hex(0x2470B0), .shader = Shader::Water}))
        .castShadows = false;
    sea.Add<Game::PlatformKill>();
    AddTrigger(sea, kDown * 5.0f, {kSea, 5, kSea}).object.Add<TouchCue>("Sounds/Splash");
    // Big fins that circle the island say that the sea is no place to land.
    constexpr int kFins = 12;
    // A generator of their own keeps the fins where they are when the planting changes.
    RandomGenerator lurking(31);
    std::vector<Vec3> fins;
    for (int i = 0; i < kFins; ++i) {
        // Steps of 30 degrees close the circle with twelve fins. The jitter of 8 either way leaves
        // neighbours at least 14 degrees apart.
        const float bearing = kBayDegrees * 1.5f * static_cast<float>(i) + lurking.Range(-8.0f, 8.0f);
        fins.push_back(OnRing(bearing, kIsland + lurking.Range(5.0f, 14.0f), kSeaLevel));
    }
    AddSnappers(parent, fins, lurking, 2.5f);
}

// The envelope spans heights 1 to 3.8 with the white band at its widest point, 2.7. The cords run
// from 0.5 to 1.1, so they overlap both the basket and the envelope.
void DrawBalloon(ModelBuilder& model, Color color) {
    model.Lathe(kUp, {{0.25f, 0}, {0.9f, 0.9f}, {1.15f, 1.7f}, {0.8f, 2.5f}, {0, 2.8f}}, color)
        .Gradient(Lerp(color, kWhite, 0.4f))
        .Sides(14)
        .Glow(0.3f);
    model.Torus(kUp * 2.7f, 1.12f, 0.13f, kWhite).Sides(14).Glow(0.3f);
    model.Box(kUp * 0.3f, Vec3(0.5f), kEarth, 0);
    model.Box({0, 0.8f, 0.2f}, {0.04f, 0.6f, 0.04f}, kInk, 0).Around(3);
}

}  // namespace

// The lambda holds its own copy of the shared pointers, so the meshes outlive this call and all
// storeys made from the template use the same ones.
Template TowerStorey() {
    std::vector<std::shared_ptr<Mesh>> styles;
    styles.reserve(kWallStyles);
    for (int style = 0; style < kWallStyles; ++style) styles.push_back(WallMesh(style));
    return {"Storey", [styles](SceneObject& root) {
                SceneObject& wall = root.AddChild("Wall");
                root.Add<Game::TowerOfHell_Floor>().wall = wall.Add<Game::TowerOfHell_Wall>();
                for (const auto& style : styles) {
                    MeshRenderer& renderer = wall.AddChild("Arcade").Add<MeshRenderer>(style);
                    // Two entries, in the order of kPaint and kTrim, because the mesh refers to
                    // its materials by slot.
                    renderer.materials = {Material::Make({}), Material::Make({})};
                    renderer.castShadows = renderer.receiveShadows = false;
                }
            }};
}

void AddPillarDrum(SceneObject& parent, float base, float height, Color color) {
    SceneObject& drum = parent.AddChild("Pillar");
    drum.transform.SetPosition(kUp * base);
    // The drum is modelled from its foot, so the collider is raised by half its height. The wider
    // collar and the ornaments are drawn only.
    drum.Add<CylinderCollider>(kPillarRadius, height).center = kUp * height / 2.0f;
    ModelBuilder model;
    model.Cylinder(kZero, kPillarRadius, height, color.Shaded(0.85f)).Gradient(color).Sides(14).Glow(0.25f);
    model.Cylinder(kZero, kPillarRadius + 0.3f, 0.6f, kCream, 0.15f).Sides(14).Glow(0.25f);
    model.Ellipsoid({0, height / 2, kPillarRadius - 0.1f}, {0.42f, 0.95f, 0.2f}, kCream).Sides(8).Glow(0.8f).Around(4);
    Show(drum, model).castShadows = false;
}

void MakePiersSolid(SceneObject& parent, float height) {
    const Vec3 size(1.5f, height, kWallThickness);
    for (int i = 0; i < kBays; ++i) {
        // Bays are centred on multiples of 20 degrees, so the half step puts each box where two
        // half piers meet. Its width of 1.5 follows from the opening in Bay and has to change with
        // it.
        const float bearing = kBayDegrees * (static_cast<float>(i) + 0.5f);
        const Vec3 middle = OnRing(bearing, kTowerRadius + kWallThickness / 2, height / 2);
        parent.AddChild("Pier", middle, Euler(0, bearing, 0)).Add<BoxCollider>(size);
    }
}

void AddTowerCrown(SceneObject& parent, float height) {
    constexpr int kTurrets = 6;
    constexpr float kMiddle = kTowerRadius + kWallThickness / 2;
    ModelBuilder model;
    model.Box({0, 0.6f, kMiddle}, {2.2f, 1.2f, kWallThickness + 0.5f}, kCream, 0).Glow(0.55f).Around(2 * kBays);
    for (int i = 0; i < kTurrets; ++i) {
        // Turrets stand at 10, 70, 130 degrees and so on, each above a pier. That works because 60
        // degrees is a whole number of bays; with a count that does not divide kBays some would
        // stand over arches.
        model.At(OnRing(360.0f * static_cast<float>(i) / kTurrets + kBayDegrees / 2, kMiddle, 0));
        model.Cylinder(kDown, 1.7f, 5, kCream).Sides(10).Glow(0.55f);
        model.Cone(kUp * 4.0f, 2.3f, 4, Theme::Accent(i)).Sides(10).Glow(0.25f);
        model.Star(kUp * 8.6f, 0.8f, kYellow).Glow();
    }
    Show(parent.AddChild("Crown", kUp * height), model).castShadows = false;
}

void AddTowerSurroundings(SceneObject& parent, float towerHeight) {
    AddDaylight(parent);
    SceneObject& scenery = parent.AddChild("Scenery");
    AddGround(scenery);
    // The three scatters and the shapes of the clouds share this generator, so their order is part
    // of the layout.
    RandomGenerator random(11);
    const std::array axis{kZero};
    Scatter(scenery, axis, {.count = 14, .distance = {60, 150}, .scale = {1.5f, 3}}, random, [](ModelBuilder& model) {
        DrawIsland(model, 3.5f, 14);
        Tree(model.At({0.8f, 0, 0}), Color::Hex(0x4FCB6B));
        Rock(model.At({-1.6f, 0, 0.5f}, kNoRotation, 2.2f), Color::Hex(0xC9C4D8), 1);
    });
    Scatter(scenery, axis, {.count = 70, .distance = {42, 110}, .height = {14, towerHeight + 8}, .scale = {2.2f, 4.5f}},
            random, [&](ModelBuilder& model) { Cloud(model, random); });
    Scatter(scenery, axis, {.count = 22, .distance = {36, 70}, .height = {8, towerHeight + 5}, .scale = {1.3f, 2}},
            random, [&](ModelBuilder& model) { DrawBalloon(model, Theme::Accent(random.Range(0, 6))); });
    // Comes last, so that everything added above is there to be merged. The sky hangs on `parent`
    // instead and takes no part.
    MergeStatic(scenery, 40);
}

}  // namespace content
