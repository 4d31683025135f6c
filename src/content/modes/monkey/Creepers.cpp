// Walls to climb.
#include "Scripts/Logic/Platform/PlatformKill.h"
#include "content/course/pieces/Devices.h"
#include "content/modes/monkey/Ornaments.h"
#include "content/modes/monkey/Temple.h"

namespace content {
namespace {

using namespace palette;
using namespace temple;

/// Covers the wall that stands on the builder's origin.
void DrawCreeper(ModelBuilder& model, Vec2 size) {
    constexpr float kStemPitch = 0.9f, kLeafPitch = 0.65f;
    // The seed is the height without its fraction, so walls 9.6 and 9.2 high draw the same random
    // sequence.
    RandomGenerator random(static_cast<uint64_t>(size.y));
    model.Box(kUp * size.y / 2.0f, Vec3(size, 0.06f), kMoss.Shaded(0.5f), 0).Sides(4).Glow(0.3f);
    // A wall 6 wide gets 6 / 0.9 = 6 stems, spread evenly from x = -2.5 to 2.5.
    const int stems = static_cast<int>(size.x / kStemPitch);
    for (int i = 0; i < stems; ++i) {
        const float x = size.x * ((static_cast<float>(i) + 0.5f) / static_cast<float>(stems) - 0.5f);
        model.Cylinder({x, 0, -0.05f}, 0.06f, size.y, kLiana.Shaded(0.7f)).Sides(4).Glow(0.4f);
        float roll = 60 * Alternate(i);
        // Leaves go from the top down, 0.52 to 0.78 apart, and flip their roll each time so that
        // they point to alternate sides of the stem.
        for (float y = size.y; y > 0.3f; y -= kLeafPitch * random.Range(0.8f, 1.2f), roll = -roll) {
            Leaf(model, {x, y, -0.1f}, random.Range(0.5f, 0.7f), roll, kLiana.Shaded(random.Range(0.65f, 1.0f)))
                .Glow(0.4f);
        }
    }
}

/// A deadly band across part of the wall.
void AddThorns(Piece& piece, Vec3 centre, float width) {
    constexpr float kHeight = 0.4f, kThornPitch = 0.4f;
    ModelBuilder& model = piece.decor.At(centre);
    model.Box(kZero, {width, kHeight, 0.5f}, kDanger.Shaded(0.6f), 0.1f).Sides(4).Glow(0.7f);
    // Places as many thorns as fit whole, counted from the left: a band 3.4 wide gets 8, and the
    // 0.2 left over stays bare at the right end.
    for (int i = 0; static_cast<float>(i + 1) * kThornPitch <= width; ++i) {
        model.Cone({(static_cast<float>(i) + 0.5f) * kThornPitch - width / 2, 0, -0.2f}, 0.17f, 0.5f, kDanger)
            .Gradient(kOrange)
            .Turn(-90 + 40 * Alternate(i), 0, 0)
            .Sides(5)
            .Glow(0.8f);
    }
    model.At();
    SceneObject& thorns = piece.root.AddChild("Thorns", centre).Add<Game::PlatformKill>().object;
    // The deadly box is 0.3 narrower than the drawn band but deeper, 0.8 against 0.5.
    AddTrigger(thorns, kDown * kHeight / 2.0f, {width - 0.3f, kHeight, 0.8f});
}

/// A floor at the foot of an overgrown wall, on which bands of thorns may leave a way up on alternate sides. The
/// children of the top step's `aim` mark that way.
void Creeper(Piece& piece) {
    constexpr float kApron = 3.6f, kDepth = 4, kRoot = 6, kOpening = 2.6f, kBandPitch = 3.4f, kLowestBand = 4.2f;
    if (Angle(piece.root.transform.Forward(), -kRight) > 1) piece.json.Fail("a wall can be climbed only towards -x");
    const float width = piece.Size("width", 6);
    const int bands = piece.json.Has("thorns") ? piece.Count("thorns", 1) : 0;
    // The least height leaves 2 above the highest band. Two bands need 4.2 + 3.4 + 2 = 9.6, which
    // is also the default height then; without thorns the default is 5.
    const float lowest = bands > 0 ? kLowestBand + kBandPitch * static_cast<float>(bands - 1) + 2 : 0;
    const float height = piece.Size("height", std::max(lowest, 5.0f));
    if (height < lowest) piece.json["height"].Fail("too low for its thorns");
    if (width < kOpening + 1) piece.json["width"].Fail("expected at least 3.6");

    const Vec3 foot(0, 0, kApron);
    Landing(piece, kZero, {width + 1.5f, kApron});
    // The block reaches kRoot below the floor, and its top is level with the final step.
    piece.Block(foot + Vec3(0, -kRoot, kDepth / 2), {width, height + kRoot, kDepth});
    DrawCreeper(piece.decor.At(foot), {width, height});
    piece.decor.At();
    SceneObject& wall = piece.root.AddChild("Creeper", foot);
    wall.layer = Layer::Wall;
    // This thin box stands out 0.05 in front of the block, so a climber meets the Wall layer
    // before the plain block behind it.
    wall.Add<BoxCollider>(Vec3(width, height, 0.2f), Vec3(0, height / 2, 0.05f));
    if (piece.json.Get("hint", false))
        AddHint(piece.root, foot + Vec3(0, 2.8f, -1), "Jump at the leaves\nand keep pushing!");

    for (int i = 0; i < bands; ++i) {
        const float y = kLowestBand + kBandPitch * static_cast<float>(i);
        // The band is pushed against one edge and leaves kOpening free at the other. With width 6
        // it is 3.4 wide and centred 1.3 off the middle, so it ends 0.4 past it.
        AddThorns(piece, foot + Vec3(-Alternate(i) * kOpening / 2, y, 0), width - kOpening);
        // Two holds per band, in the opening, one below the thorns and one above: 2.0 and 5.0 for
        // the first band. They are added from the bottom up, and the wall gets no other children,
        // as they are what marks the way.
        for (const float feet : {y - 2.2f, y + 0.8f})
            wall.AddChild("Hold", {Alternate(i) * (width - kOpening + 0.6f) / 2, feet, 0});
    }
    RouteStep& top = piece.Step(foot + Vec3(0, height, kDepth / 2), {width - 1, kDepth - 1});
    top.move = RouteStep::Move::WallClimb;
    top.aim = wall.transform;
    piece.End(foot + Vec3(0, height, kDepth));
}

}  // namespace

void RegisterCreepers() {
    PieceKind::Register("creeper", Creeper);
}

}  // namespace content
