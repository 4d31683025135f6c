// Pieces for the goose's fly jump.
#include "content/course/Hints.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "content/course/pieces/Timing.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace palette;

constexpr float kApron = 3.6f, kSignRadius = 1.15f;
constexpr Vec3 kPad(0, 0, kApron - kSignRadius - 0.1f);

/// How far a fly jump carries before it has come down to `height`.
float FlightReach(float height) {
    constexpr float kPeak = 7.5f, kGravity = 30;
    return kRunSpeed * (std::sqrt(2 * kPeak / kGravity) + std::sqrt(2 * (kPeak - height) / kGravity));
}

/// A pair of wings on a disc in the colour of the wing button, facing up.
void DrawWingSign(ModelBuilder& model, float radius) {
    model.Cylinder(kZero, radius, 0.04f, kWhite).Sides(20).Glow(0.3f);
    model.Cylinder(kZero, radius * 0.86f, 0.06f, kBlue.Shaded(0.9f)).Sides(20).Glow(0.5f);
    std::vector<Vec2> wing = {{-0.3f, -0.36f}, {-0.32f, 0.02f}, {-0.08f, 0.26f}, {0.36f, 0.42f},  {0.3f, 0.14f},
                              {0.17f, 0.07f},  {0.26f, 0},      {0.14f, -0.15f}, {0.03f, -0.13f}, {0.04f, -0.28f}};
    for (Vec2& point : wing) point *= radius;
    model.Cushion({radius * 0.37f, 0.07f, 0}, std::move(wing), 0.02f, kWhite).Turn(90, 0, 0).Glow(0.6f).Mirror();
}

/// Stones in a loop to the left from `from` up to `to`, which only bots take.
void LayFootway(Piece& piece, Vec3 from, Vec3 to) {
    constexpr float kHighestHop = 1.05f, kPitch = 3.1f, kClearOfCliff = 1.4f;
    const int hops = std::max(4, static_cast<int>(std::ceil((to.y - from.y) / kHighestHop)));
    const float radius = kPitch * static_cast<float>(hops - 1) / kPi;
    for (int i = 1; i < hops; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(hops);
        const Vec3 offset(-kClearOfCliff - radius * std::sin(share * kPi), 0, -radius * std::cos(share * kPi));
        const Vec3 top = Flat(from + to) / 2.0f + offset + kUp * Lerp(from.y, to.y, share);
        piece.FloorStep(top, {.size = Vec2(2.1f), .thickness = 0.5f, .round = true}).forPilot = false;
    }
}

/// A take-off pad before a cliff too high to jump, or a gap too wide. With "footway", stones offer a slow way round.
void FlyCliff(Piece& piece) {
    constexpr float kDepth = 4.4f, kRoot = 1.2f, kHighest = 6.5f;
    const float height = piece.json.Get("height", 5.0f);
    const float span = piece.json.Get("span", 0.0f);
    const float width = piece.Size("width", 4.4f);
    if (height < 0 || height > kHighest) piece.json["height"].Fail("expected 0 to 6.5");
    if (span < 0 || span > FlightReach(height) - kSignRadius - 0.6f) piece.json["span"].Fail("too far to fly");

    const Vec3 ledge(0, height, kApron + span);
    LayTakeOff(piece, width);
    piece.Block({0, -kRoot, ledge.z + kDepth / 2}, {width, height + kRoot, kDepth});
    piece.decor.At(Flat(ledge), Euler(-90, 0, 0));
    for (float y = 1; y < height - 0.5f; ++y) DrawChevron(piece.decor, {0, 0.04f, y}, 0, 1.1f, kWhite);
    piece.decor.At();

    const Vec3 landing = ledge + kForward * kDepth / 2.0f;
    if (piece.json.Get("footway", false)) {
        if (span > 0) piece.json["footway"].Fail("only a cliff without a \"span\" can have one");
        LayFootway(piece, kPad, landing);
    }
    piece.Step(landing, {width / 2, kDepth}).move = RouteStep::Move::Fly;
    piece.End(ledge + kForward * kDepth);
}

}  // namespace

float LayTakeOff(Piece& piece, float width) {
    piece.Floor({0, 0, kApron / 2}, {.size = {width, kApron}});
    DrawWingSign(piece.decor.At(kPad), kSignRadius);
    piece.decor.At();
    if (piece.json.Get("hint", false)) {
        AddHint(piece.root, kPad + kUp * 2.6f, "Press the wing to fly!", 0.42f, kYellow);
    }
    piece.Step(kPad, Vec2(kSignRadius));
    return kApron;
}

void RegisterFlights() {
    PieceKind::Register("fly", FlyCliff);
}

}  // namespace content
