/*
 * Models the temple's props. AddMasonry writes vertices straight into a mesh through AddBlock,
 * while the other props add shapes to the caller's ModelBuilder and leave building it to the
 * caller. AddMasonry and HangingIvy draw from the caller's random generator and advance it, so
 * adding or dropping a draw changes whatever is made after them. Nothing is kept between calls.
 */
#include "content/modes/monkey/Ornaments.h"

#include "content/course/Hints.h"
#include "engine/ui/Widgets.h"

namespace content::temple {
namespace {

using namespace palette;

/// One block between two corners. A bevel is dark at its outer edge, which draws the joints.
void AddBlock(Mesh& mesh, Vec2 low, Vec2 high, Color color, bool bevelled) {
    constexpr float kBevel = 0.1f;
    // The corners run round the rectangle, so neighbours in the list share a side. Both rings of a
    // block use this order, which lets the bevel join them index by index.
    constexpr Vec2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // Adds four vertices of its own and returns the index of the first, which is read before they
    // go in. Upper corners are 8% lighter and lower ones 8% darker: a shade of 0.92 gives about
    // 0.99 above and 0.85 below.
    const auto addRing = [&](float inset, float z, float lean, float shade) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec2 corner : kCorners) {
            mesh.AddVertex({.position = Vec3((low + high) / 2.0f + corner * ((high - low) / 2.0f - inset), z),
                            .normal = Normalized(Vec3(corner * lean, -1)),
                            .color = color.Shaded(shade * (1 + 0.08f * corner.y))});
        }
        return first;
    };
    const uint32_t face = addRing(bevelled ? kBevel : 0, 0, 0.1f, bevelled ? 0.92f : 0.85f);
    mesh.AddQuad(face, face + 1, face + 2, face + 3);
    if (!bevelled) return;
    // The outer ring lies deeper than the face, towards +z, and is much darker. The bevel reuses
    // the face's vertices, so its shade blends from 0.92 down to 0.35.
    const uint32_t edge = addRing(0, kBevel, 1, 0.35f);
    for (uint32_t i = 0; i < 4; ++i) mesh.AddQuad(edge + i, edge + (i + 1) % 4, face + (i + 1) % 4, face + i);
}

}  // namespace

// Fits whole blocks to the wall by stretching them. A wall of 8 by 3 gets 3 columns and 2 rows,
// with blocks of 2.67 by 1.5. Odd rows start half a block to the left and hold one block more, and
// the clipping to the wall's sides leaves a half block of 1.33 at each end.
void AddMasonry(Mesh& mesh, Vec2 size, Color color, RandomGenerator& random, bool bevelled) {
    constexpr Vec2 kBlock(2.8f, 1.4f);
    constexpr float kMossyShare = 0.14f;
    // At least one block each way, as a small wall would round to zero and be divided by it.
    const Vec2Int counts = glm::max(Vec2Int(glm::round(size / kBlock)), 1);
    const Vec2 block = size / Vec2(counts);
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x + row % 2; ++column) {
            const Vec2 low =
                block * Vec2(static_cast<float>(column) - (row % 2 == 0 ? 0 : 0.5f), row) - Vec2(size.x / 2, 0);
            const Color stone = random.Value() < kMossyShare ? Lerp(color, kMoss, 0.4f) : color;
            AddBlock(mesh, {std::max(low.x, -size.x / 2), low.y},
                     {std::min(low.x + block.x, size.x / 2), low.y + block.y}, stone.Shaded(random.Range(0.78f, 1.0f)),
                     bevelled);
        }
    }
}

// The outline reaches 0.4 above its centre, and the centre lies 0.4 sizes from the stalk along the
// roll, so the upper point stays on the stalk at any angle. The shape is returned for the caller
// to refine, as with a glow.
Shape& Leaf(ModelBuilder& model, Vec3 stalk, float size, float roll, Color color) {
    const Vec3 centre = stalk + Euler(0, 0, roll) * kDown * size * 0.4f;
    return model.Cushion(centre, {{0, 0.4f}, {0.36f, 0.08f}, {0, -0.6f}, {-0.36f, 0.08f}}, 0.12f, color)
        .Scale(Vec3(size))
        .Turn(0, 0, roll)
        .Sides(4);
}

// The cone is turned over to hang from its base. Leaves go from the tip upwards, so the tip has
// one whatever the length: a length of 2 puts them at 2, 1.4, 0.8 and 0.2, leaning to alternate
// sides.
void HangingIvy(ModelBuilder& model, Vec3 top, float length, RandomGenerator& random) {
    constexpr float kLeafPitch = 0.6f;
    model.Cone(top, 0.07f, length, kMoss.Shaded(0.6f), 0.03f).Turn(180, 0, 0).Sides(3);
    float roll = 45;
    for (float drop = length; drop > 0; drop -= kLeafPitch, roll = -roll) {
        Leaf(model, top + Vec3(0, -drop, -0.08f), random.Range(0.5f, 0.75f), roll,
             kMoss.Shaded(random.Range(0.8f, 1.2f)));
    }
}

void Eyes(ModelBuilder& model, Vec3 centre, float size, Color color) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eye = centre + kRight * side * size * 1.4f;
        model.Ellipsoid(eye, Vec3(1, 0.62f, 0.2f) * size, color).Turn(0, 0, 16 * side).Sides(8).Glow();
        // The pupil sits forward by the eye's own depth, or the eyeball would hide it.
        model.Ellipsoid(eye - kForward * size * 0.2f, Vec3(0.24f, 0.48f, 0.08f) * size, kBlack).Sides(5).Glow();
    }
}

// Parts off the middle are modelled at +x and mirrored. Each layer comes further towards -z than
// the one it lies on: the skull ends at -0.5, the cheeks at -0.54 and the muzzle at -0.66. Only
// the stone takes `glow`; the eyes shine at any setting.
void MonkeyHead(ModelBuilder& model, Color stone, Color eyes, float glow) {
    const Color pale = Lerp(stone, kWhite, 0.35f);
    model.Ellipsoid(kZero, {1, 0.88f, 0.5f}, stone).Sides(12).Glow(glow);
    model.Torus({1.05f, 0.1f, -0.1f}, 0.25f, 0.13f, stone).Turn(90, 0, 0).Sides(8).Glow(glow).Mirror();
    model.Ellipsoid({0.3f, 0.16f, -0.34f}, {0.4f, 0.42f, 0.2f}, pale).Sides(8).Glow(glow).Mirror();
    model.Ellipsoid({0, -0.34f, -0.36f}, {0.6f, 0.38f, 0.3f}, pale).Sides(10).Glow(glow);
    model.Ellipsoid({0.3f, 0.18f, -0.52f}, {0.16f, 0.19f, 0.08f}, eyes).Sides(8).Glow().Mirror();
    model.Tube({{-0.32f, -0.34f, -0.62f}, {0, -0.48f, -0.65f}, {0.32f, -0.34f, -0.62f}}, 0.04f, 0.04f, kInk).Sides(4);
}

void Crystals(ModelBuilder& model, Vec3 base, Color color) {
    for (const float lean : {-32.0f, 4.0f, 38.0f}) {
        // The more a crystal leans, the shorter it is: about 1.24 at 4 degrees, but 0.76 at 38.
        const float height = 1.3f - std::abs(lean) / 70;
        model.Lathe(base, {{0, 0}, {0.12f, 0}, {0.22f, height * 0.7f}, {0, height}}, color.Shaded(0.55f))
            .Gradient(color)
            .Turn(lean / 3, 0, lean)
            .Sides(4)
            .Faceted()
            .Glow(0.8f);
    }
}

// The bowl's profile returns to the axis at rim height, which closes the top, and the flame stands
// on that lid. The flame is at most 0.3 wide from the axis, inside the rim's 0.46.
void FireBowl(ModelBuilder& model, Vec3 rim) {
    model.Lathe(rim, {{0, -0.42f}, {0.16f, -0.42f}, {0.44f, -0.06f}, {0.46f, 0}, {0, 0}}, kGold.Shaded(0.55f))
        .Gradient(kGold)
        .Sides(8)
        .Glow(0.4f);
    model.Lathe(rim, {{0, 0}, {0.2f, 0}, {0.3f, 0.22f}, {0.14f, 0.55f}, {0, 0.85f}}, Color::Hex(0xFFF2A0))
        .Gradient(kOrange)
        .Sides(7)
        .Glow()
        .Sway(0.1f);
}

void AddHint(SceneObject& parent, Vec3 position, std::string text) {
    // The outer function is named in full, because this one hides its name here.
    content::AddHint(parent, position, std::move(text), 0.45f, kWhite);
}

}  // namespace content::temple
