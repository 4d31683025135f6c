// Belts.
#include "Scripts/Logic/Platform/ConveyorBeltLoop.h"
#include "Scripts/Logic/Platform/PlatformConveyor.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "engine/core/Time.h"
#include "engine/render/StaticMerge.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

using namespace palette;

// Shared by the collider, the drawn cube and its rollers, which must agree on where the belt's top
// is.
constexpr float kThickness = 0.5f;
constexpr float kSideWidth = 0.16f;

/// The running surface, whose texture repeats every metre with v rising the way that the belt carries.
void AddSurface(SceneObject& belt, Vec2 size, float speed) {
    // A single column is enough because u is 0 at every corner. Four rows of 16 are lighter, which
    // makes one rib of 0.25 m in each metre.
    constexpr int kRows = 16, kRibRows = 4;
    const auto ribs = std::make_shared<Texture>(1, kRows, kSteel.Shaded(0.6f));
    for (int row = 0; row < kRibRows; ++row) ribs->Set(0, row, kSteel);
    // v runs over the belt's whole length in metres, far beyond 0 to 1, so the texture has to
    // repeat.
    ribs->repeat = true;

    const auto quad = std::make_shared<Mesh>();
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec2 at = corner * size / 2.0f;
        // Lifted 0.02 above the frame's top so that the two do not flicker. v grows towards local
        // -z, which is the way the belt carries once AddBelt has turned it.
        quad->AddVertex({.position = {at.x, 0.02f, at.y}, .uv = {0, -at.y}});
    }
    quad->AddQuad(0, 1, 2, 3);

    SceneObject& surface = belt.AddChild("Surface");
    surface.Add<KeepUnmerged>();
    surface.Add<MeshRenderer>(quad, Material::Make({.mainTexture = ribs})).castShadows = false;
    surface.Add<Game::ConveyorBeltLoop>().speed = speed;
}

// The mesh is built once, when the template is made, and captured. The builder may therefore go
// out of scope before the template is used.
Template Drawn(const char* name, const ModelBuilder& model, bool castShadows) {
    return {name, [mesh = model.Build(), castShadows](SceneObject& root) {
                root.Add<MeshRenderer>(mesh).castShadows = castShadows;
            }};
}

/// A belt that carries towards `heading`.
void AddBelt(Piece& piece, Vec3 top, float heading, float width, int length, float speed) {
    // The belt's own -z is its carrying direction, hence the extra half turn. With a heading of 0
    // the belt is turned by 180, and its -z points forward along the course. The arrow's yaw of
    // 180 and the sign of v in AddSurface rest on the same convention.
    SceneObject& belt = piece.root.AddChild("Belt", top, Euler(0, heading + 180, 0));
    SceneObject& frame = belt.AddChild("Model");
    // Collider and cube are both 1 m long; the belt's real length is handed over separately,
    // through `size`.
    frame.Add<BoxCollider>(Vec3(width, kThickness, 1), kDown * kThickness / 2.0f);

    ModelBuilder cube, arrow;
    cube.Box(kDown * kThickness / 2.0f, {width, kThickness, 1}, kCream, 0);
    cube.Cylinder({width / 2, -kThickness / 2, 0}, 0.17f, 0.05f, kSteel).Turn(0, 0, -90).Sides(6).Mirror();
    DrawChevron(arrow, kUp * 0.05f, 180, std::min(width * 0.35f, 0.8f), kYellow);

    auto& conveyor = belt.Add<Game::PlatformConveyor>();
    conveyor._model = frame.transform;
    conveyor._cubePrefab = Drawn("Cube", cube, true);
    conveyor._arrowParent = belt.AddChild("Arrows").transform;
    conveyor._arrow = Drawn("Arrow", arrow, false);
    conveyor.size = length;
    conveyor._velocity = speed / Time::kFixedStep;
    // Comes after every field above has been set.
    conveyor.Build();
    // Narrower than the belt by a strip on each side, so the cream edges stay visible: a width of
    // 3 leaves a surface of 2.68.
    AddSurface(belt, {width - 2 * kSideWidth, length}, speed);
}

/// One belt with or against the runner, or a row of them that run to alternate sides.
void Conveyors(Piece& piece) {
    constexpr float kLanding = 2.2f, kStrip = 2.6f;
    const float heading = !piece.json.Has("way")
                              ? 180
                              : piece.json["way"].OneOf<float>({{"with", 0}, {"against", 180}, {"sideways", 90}});
    const bool isSideways = heading == 90;
    const float speed = piece.Size("speed", 2);
    // A whole number, because a sideways belt lies across the course and this becomes its length
    // in AddBelt, while kStrip becomes its width.
    const int width = piece.Count("width", isSideways ? 6 : 3);
    const Vec2 landing(width, kLanding);
    Landing(piece, kZero, landing);

    float z = kLanding;
    if (isSideways) {
        // With three strips the belts begin at 2.2, 4.8 and 7.4, and the last landing at 10. The
        // alternating sign turns the headings to 90, -90 and 90. Belts get no route step of their
        // own; only the two landings have one.
        for (int i = 0, count = piece.Count("count", 3); i < count; ++i, z += kStrip) {
            AddBelt(piece, {0, 0, z + kStrip / 2}, heading * Alternate(i), kStrip, width, speed);
        }
    } else {
        const int length = piece.Count("length", 8);
        AddBelt(piece, {0, 0, z + static_cast<float>(length) / 2}, heading, landing.x, length, speed);
        z += static_cast<float>(length);
    }
    LastLanding(piece, {0, 0, z}, landing);
}

}  // namespace

void RegisterConveyors() {
    PieceKind::Register("conveyors", Conveyors);
}

}  // namespace content
