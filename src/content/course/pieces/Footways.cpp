// Pieces that only stand there.
#include "Scripts/Logic/Platform/PlatformTrigger.h"
#include "content/characters/MakeWay.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

/// Floors with gaps between them, which may climb, zigzag and bend.
void Hops(Piece& piece) {
    const int count = piece.Count("count", 4);
    const float size = piece.Size("size", 2.6f);
    const Slab slab{.size = {size, size}, .round = piece.json.Get("round", false)};
    const float spacing = piece.json.Get("spacing", 1.2f);
    const float climb = piece.json.Get("climb", 0.0f);
    const float zigzag = piece.json.Get("zigzag", 0.0f);
    const float bend = piece.json.Get("bend", 0.0f);

    Vec3 centre(0, 0, size / 2);
    float heading = 0;
    for (int i = 0; i < count; ++i) {
        // Moves along the current heading, so a bend carries the whole row round. The defaults put
        // centres 2.6 + 1.2 = 3.8 apart.
        if (i > 0) centre += Euler(0, heading, 0) * Vec3(0, climb, size + spacing);
        const bool isEnd = i == 0 || i == count - 1;
        // The first and last floors stay on the line, so that the neighbouring pieces join up.
        // Four floors are shifted by 0, +zigzag, -zigzag and 0. The shift is never added to
        // `centre`, so it does not build up.
        const float side = isEnd ? 0 : (i % 2 == 0 ? -zigzag : zigzag);
        // Half the bend turns each floor midway between the heading that leads to it and the one
        // that leaves it.
        piece.FloorStep(centre + Euler(0, heading, 0) * kRight * side, slab, heading + bend / 2);
        heading += bend;
    }
    // `heading` already includes the last floor's bend: four floors with a bend of 10 end at 40.
    piece.End(centre + Euler(0, heading, 0) * kForward * size / 2.0f, heading);
}

/// One straight floor: a plaza when wide, a beam when narrow.
void Path(Piece& piece) {
    const Vec2 size(piece.Size("width", 3), piece.Size("length", 6));
    // Half the depth of a route step, capped so that a floor shorter than 2 m is covered by one
    // step and no more.
    const float end = std::min(size.y / 2, 1.0f);
    piece.Floor({0, 0, size.y / 2}, {.size = size});
    piece.Step({0, 0, end}, {size.x, 2 * end});
    // A second step is added only if it keeps clear of the first. At a length of 6 they cover 0 to
    // 2 and 4 to 6; at 4 they would touch, so there is just one.
    if (size.y > 4 * end) piece.Step({0, 0, size.y - end}, {size.x, 2 * end});
    piece.End({0, 0, size.y});
}

/// A round floor on which the course turns.
void Corner(Piece& piece) {
    const float size = piece.Size("size", 3.6f);
    const float turn = piece.json.Get("turn", 90.0f);
    const Vec3 centre(0, 0, size / 2);
    piece.FloorStep(centre, {.size = {size, size}, .round = true});
    // Ends 0.1 inside the rim, since the straight edge of the next floor would otherwise meet the
    // disc at a single point. A size of 3.6 and a turn of 90 end the piece at x 1.7, z 1.8.
    piece.End(centre + Euler(0, turn, 0) * kForward * (size / 2 - 0.1f), turn);
}

/// Steps low enough to walk up.
void Stairs(Piece& piece) {
    constexpr float kTread = 0.9f;
    const int count = piece.Count("count", 6);
    const float width = piece.Size("width", 3);
    const float climb = piece.json.Get("climb", 0.3f);
    Vec3 top(0, 0, kTread / 2);
    for (int i = 0; i < count; ++i) {
        if (i > 0) top += Vec3(0, climb, kTread);
        SceneObject& tread = piece.Floor(top, {.size = {width, kTread}});
        // Bots need no step between the two ends, as the flight is straight. With a count of 1 the
        // same tread is both ends and gets one step.
        if (i == 0 || i == count - 1) piece.Step(tread, {width, kTread});
    }
    piece.End(top + kForward * kTread / 2.0f);
}

/// A floor with walls across it: low ones to jump, or tall ones that leave a way round on alternate sides.
void Walls(Piece& piece) {
    constexpr float kPitch = 3.6f, kThickness = 0.6f, kOpening = 1.9f, kHighestHurdle = 1.3f;
    const int count = piece.Count("count", 3);
    const float width = piece.Size("width", 5);
    const float height = piece.Size("height", 0.9f);
    // One pitch more than there are walls leaves free floor before the first and after the last:
    // three walls stand at 3.6, 7.2 and 10.8 on a floor of 14.4.
    const float length = kPitch * static_cast<float>(count + 1);
    piece.Floor({0, 0, length / 2}, {.size = {width, length}});
    piece.Step({0, 0, 1}, {width, 2});
    for (int i = 1; i <= count; ++i) {
        const float z = kPitch * static_cast<float>(i);
        // Up to this height the wall spans the full width and is meant to be jumped. Anything
        // higher gets an opening instead.
        if (height <= kHighestHurdle) {
            piece.Block({0, 0, z}, {width, height, kThickness});
            piece.Step({0, 0, z + kPitch / 2}, {width, 1.6f});
            continue;
        }
        const float side = i % 2 == 0 ? 1 : -1;
        // The wall is pushed against one edge to leave kOpening at the other, so `width` has to be
        // greater than that. At a width of 5 and side 1 it covers -2.5 to 0.6, and the way through
        // is centred on 1.55.
        piece.Block({-side * kOpening / 2, 0, z}, {width - kOpening, height, kThickness});
        // One step before the wall and one behind it, both in line with the opening, lead bots
        // straight through instead of diagonally into the wall.
        for (const float along : {-1.1f, 1.1f}) piece.Step({side * (width - kOpening) / 2, 0, z + along});
    }
    piece.Step({0, 0, length - 0.8f}, {width, 1.6f});
    piece.End({0, 0, length});
}

/// A slope between two short level floors.
void Ramp(Piece& piece) {
    constexpr float kLevel = 1.2f, kSteepest = 28, kCleatPitch = 1.1f;
    const float width = piece.Size("width", 3);
    // The vector from the lower landing's far edge to the upper one's near edge. The default 3
    // over 8 gives a pitch of about 20.6 degrees; over a length of 8, kSteepest allows a height of
    // roughly 4.25.
    const Vec3 run(0, piece.Size("height", 3), piece.Size("length", 8));
    const float pitch = Angle(run, kForward);
    if (pitch > kSteepest) piece.json.Fail(R"(too steep: give it more "length" or less "height")");

    Landing(piece, kZero, {width, kLevel});
    const Vec3 middle = kForward * kLevel + run / 2.0f;
    // The slope is as long as `run` itself, about 8.54 by default, and not its level length of 8.
    // Tilted about its middle, it then meets both landings. The pitch is negative because a
    // positive turn about x would lower the far end.
    piece.Floor(middle, {.size = {width, Length(run)}}).transform.SetLocalEulerAngles({-pitch, 0, 0});
    piece.decor.At(middle, Euler(-pitch, 0, 0));
    // Starts half a cleat pitch from the lower end. By default the marks are at about -3.72,
    // -1.52, 0.68 and 2.88 along the slope.
    for (float z = (kCleatPitch - Length(run)) / 2; z < Length(run) / 2; z += 2 * kCleatPitch) {
        DrawChevron(piece.decor, {0, 0.04f, z}, 0, std::min(width * 0.45f, 1.0f), kWhite);
    }
    piece.decor.At();
    LastLanding(piece, kForward * kLevel + run, {width, kLevel});
}

/// An arch with a chequered line under it.
void StartGate(Piece& piece) {
    constexpr float kHeight = 5, kLength = 3, kCheck = 0.5f, kTitleDistance = 8;
    const float width = piece.Size("width", 5.5f);
    const Vec3 middle(0, 0, kLength / 2);
    // Widens the step from the narrow lane that Landing gives it to half the gate.
    LastLanding(piece, kZero, {width, kLength}).size.x = width / 2;
    SceneObject& gate = piece.root.AddChild("Gate", middle);
    gate.Add<Game::PlatformGateStart>();
    AddTrigger(gate, kZero, {width, kHeight, kCheck});
    ModelBuilder arch;
    DrawArch(arch, kZero, {width + 0.3f, kHeight}, palette::kMint);
    const int checks = static_cast<int>(width / kCheck) - 1;
    for (int i = 0; i < checks; ++i) {
        // Centres the row on the gate. A width of 5.5 makes ten checks, from -2.25 to 2.25.
        const float x = kCheck * (static_cast<float>(i) - static_cast<float>(checks - 1) / 2);
        // Swaps the dark and the light tile from one column to the next, which turns two rows into
        // a chequered pattern.
        const float z = Alternate(i) * kCheck / 2;
        piece.decor.Box(middle + Vec3(x, 0, z), {kCheck, 0.06f, kCheck}, palette::kInk, 0);
        piece.decor.Box(middle + Vec3(x, 0, -z), {kCheck, 0.06f, kCheck}, kWhite, 0);
        arch.Cushion({x, kHeight - 0.4f, 0}, {{-0.22f, 0.2f}, {0.22f, 0.2f}, {0, -0.35f}}, 0.04f, Theme::Accent(i));
    }
    // The camera goes right through it when the player jumps.
    Show(piece.Device("Arch", middle).Add<MakeWay>(kHeight, width / 2).object, arch);
    Label& title =
        ui::AddWorldText(gate, "Title", kUp * (kHeight - 1.2f), piece.json.Get("text", "START"), 1, palette::kYellow);
    title.object.Parent()->Get<Canvas>()->nearestDistance = kTitleDistance;
}

}  // namespace

void RegisterFootways() {
    PieceKind::Register("hops", Hops);
    PieceKind::Register("path", Path);
    PieceKind::Register("corner", Corner);
    PieceKind::Register("stairs", Stairs);
    PieceKind::Register("walls", Walls);
    PieceKind::Register("ramp", Ramp);
    PieceKind::Register("startGate", StartGate);
}

}  // namespace content
