#include "content/modes/tower/TowerBuilder.h"

#include <fmt/core.h>

#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Checkpoint.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"
#include "content/course/Landmarks.h"
#include "content/course/Registry.h"
#include "content/effects/Effects.h"
#include "content/modes/tower/TowerShell.h"
#include "content/screens/Hud.h"
#include "content/sounds/Sounds.h"
#include "engine/render/StaticMerge.h"

namespace content {
namespace {

using namespace Game;

/// Of the circle that the landings are on.
constexpr float kWayRadius = 16;
constexpr float kLandingRadius = 2.2f, kCheckpointRadius = 3.9f, kSmallestSummit = 4.5f;
/// How far a piece reaches under a landing's rim, so that a straight edge meets the round one.
constexpr float kOverlap = 0.45f;
/// A longer one would pass too near the pillar, and turn too sharply at its ends.
constexpr float kLongestChord = 1.55f * kWayRadius;
/// How far a chord of the usual length points inside the circle.
constexpr float kUsualSlant = 25;
constexpr float kStartHeight = 0.3f;

}  // namespace

TowerBuilder::TowerBuilder(SceneObject& root)
    : _course(root, _theme), _registry(root.Add<TowerOfHell_Floor_Manager>()), _storey(TowerStorey()) {
    _course.usualGap = 0;
}

float TowerBuilder::HeadingAt(Vec3 position) {
    return Yaw(position) - 90 - kUsualSlant;
}

void TowerBuilder::Build(const JsonAsset& tower) {
    const std::vector<JsonAsset> floors = tower["floors"].Items();
    if (floors.empty()) tower["floors"].Fail("a tower needs a floor");
    _theme.color = floors.front().Get<Color>("color");
    // Where the first piece runs along +z, which is how the player is put down.
    const Vec3 start = Euler(0, kUsualSlant, 0) * Vec3(kWayRadius, kStartHeight, 0);
    AddLanding(_course.root.AddChild("Start"), start, kCheckpointRadius);
    AddMarks(0, false);
    for (const JsonAsset& floor : floors) {
        LayFloor(floor, &floor == &floors.back() ? std::optional(tower["toSummit"]) : std::nullopt);
    }
    AddWaypoints();
    _course.Finish();
    // Only now, since the next floor turns the checkpoint that it starts on.
    for (const Ref<SceneObject>& floor : _course.root.Children()) MergeStatic(*floor);

    const float height = _landing.object->transform.Position().y;
    MakePiersSolid(_course.root, height);
    AddTowerCrown(_course.root, height);
    AddTowerSurroundings(_course.root, height);
}

void TowerBuilder::LayFloor(const JsonAsset& entry, const std::optional<JsonAsset>& toSummit) {
    const int index = static_cast<int>(_registry.checkpoints.size());
    const float base = index == 0 ? 0 : _landing.object->transform.Position().y;
    const std::vector<JsonAsset> pieces = entry["pieces"].Items();
    if (pieces.empty()) entry["pieces"].Fail("a floor needs a piece");
    _theme.color = entry.Get<Color>("color");
    _registry._turn.push_back({index, Yaw(_landing.object->transform.Position())});

    SceneObject& floor = _course.root.AddChild(fmt::format("Floor{}", index));
    for (const JsonAsset& piece : pieces) {
        LayChord(piece, floor, &piece == &pieces.back() && !toSummit ? kCheckpointRadius : kLandingRadius);
    }
    if (toSummit) LayToSummit(*toSummit, floor);
    MakeCheckpoint(toSummit.has_value());
    if (entry.Get("skin", false)) AddSkinPerch();

    constexpr float kLowestFloor = 2;
    const float top = _landing.object->transform.Position().y;
    if (top - base < kLowestFloor) entry["pieces"].Fail("a floor must climb 2 m or more");
    AddStorey(floor, base, top, index % kWallStyles);
    // The summit rests on the pillar.
    AddPillarDrum(floor, base, top - base - (toSummit ? 1 : 0), _theme.color);
}

SceneObject& TowerBuilder::LayStraight(const JsonAsset& entry, SceneObject& floor) {
    const Vec3 centre = _landing.object->transform.Position();
    SceneObject& span = floor.AddChild("Span", centre);
    _course.cursor = {centre + kForward * (_landing.radius - kOverlap), 0};
    _course.Lay(entry, span);
    const Vec3 exit(0, entry.Get("exitRise", 0.0f), entry.Get("exitGap", 0.0f) - kOverlap);
    _course.cursor.position += Euler(0, _course.cursor.heading, 0) * exit;
    return span;
}

void TowerBuilder::LayChord(const JsonAsset& entry, SceneObject& floor, float nextRadius) {
    SceneObject& span = LayStraight(entry, floor);
    const Vec3 from = span.transform.Position();
    const Vec3 way = _course.cursor.position + Euler(0, _course.cursor.heading, 0) * kForward * nextRadius - from;
    const float chord = Length(Flat(way));
    if (chord > kLongestChord) entry.Fail(fmt::format("{:.1f} m too long for the tower", chord - kLongestChord));

    const Vec3 to = Euler(0, -2 * Degrees(std::asin(chord / (2 * kWayRadius))), 0) * from + kUp * way.y;
    Aim(span, Yaw(to - from) - Yaw(way));
    AddLanding(floor, to, nextRadius);
}

void TowerBuilder::LayToSummit(const JsonAsset& entry, SceneObject& floor) {
    SceneObject& span = LayStraight(entry, floor);
    const Vec3 from = span.transform.Position(), way = _course.cursor.position - from;
    const float radius = kWayRadius - Length(Flat(way));
    if (radius < kSmallestSummit) entry.Fail(fmt::format("{:.1f} m too long for the tower", kSmallestSummit - radius));
    Aim(span, Yaw(-from) - Yaw(way));
    AddLanding(floor, kUp * (from.y + way.y), radius);
    _landing.object->transform.SetEulerAngles(kUp * Yaw(-from));
}

void TowerBuilder::Aim(SceneObject& span, float heading) const {
    span.transform.SetEulerAngles(kUp * heading);
    _landing.object->transform.SetEulerAngles(kUp * heading);
}

void TowerBuilder::AddLanding(SceneObject& floor, Vec3 centre, float radius) {
    constexpr float kSquareInDisc = 1.3f, kBeamDrop = 1.5f;
    SceneObject& landing = floor.AddChild("Landing", centre);
    _landing = {landing, radius};
    MakeSolid(landing, {.size = Vec2(2 * radius), .round = true});
    _course.AddStep(landing.transform, Vec2(radius * kSquareInDisc));
    ModelBuilder model;
    _theme.CheckpointGround(model, radius, -kForward, 0);
    model.Star({0, 0.03f, 0}, 0.5f, palette::kCream).Scale({1, 1, 0.05f}).Turn(90, 0, 0);
    Show(landing, model);
    if (centre.y < 2 * kBeamDrop || Flat(centre) == kZero) return;

    // It rests on a rod from the pillar to the wall, too thin to be taken for a way.
    ModelBuilder beam;
    beam.Cylinder(kZero, 0.14f, kTowerRadius + 0.3f, _theme.color.Shaded(0.8f)).Turn(90, 0, 0).Sides(6).Glow(0.25f);
    Show(floor.AddChild("Beam", kUp * (centre.y - kBeamDrop), Euler(0, Yaw(centre), 0)), beam).castShadows = false;
}

void TowerBuilder::MakeCheckpoint(bool isSummit) {
    SceneObject& landing = *_landing.object;
    auto& checkpoint = landing.Add<TowerOfHell_Checkpoint>();
    checkpoint._vfx = Template::Named(effects::kCheckpoint);
    checkpoint._sfx = Sound(isSummit ? "Sounds/Finish" : "Sounds/Checkpoint");
    _registry.checkpoints.emplace_back(checkpoint);
    AddMarks(static_cast<int>(_registry.checkpoints.size()), isSummit);
}

void TowerBuilder::AddMarks(int number, bool isSummit) const {
    SceneObject& marks = _landing.object->AddChild("Marks", kUp * 0.02f);
    ModelBuilder model;
    MarkCheckpoint(marks, model, number, 0, Lerp(_theme.color, kWhite, 0.2f));
    if (isSummit) {
        MarkFinish(marks, model);
        Template::Named(effects::kConfetti).Instantiate(marks.AddChild("Confetti", {0, 1, 3.1f}));
    }
    Show(marks, model);
}

void TowerBuilder::AddSkinPerch() const {
    // Outside the turn, where the camera does not pass, and too high for a plain jump.
    constexpr Slab kPerch{.size = Vec2(3.2f), .thickness = 0.4f, .round = true};
    SceneObject& perch = _landing.object->AddChild("Perch", {5, 2.7f, -2.2f});
    ModelBuilder model;
    _theme.Floor(model, kPerch, 0);
    Show(perch, model);
    MakeSolid(perch, kPerch);
    Template::Named(kSkinPickup).Instantiate(perch);
}

void TowerBuilder::AddStorey(SceneObject& floor, float base, float top, int style) {
    // Paler than the floor, so that the way stands out against it.
    constexpr float kWallPallor = 0.33f;
    TowerOfHell_Floor& storey = *_storey.Instantiate(kUp * base, kNoRotation, floor).Get<TowerOfHell_Floor>();
    const auto paint = Material::Make({.color = Lerp(_theme.color, kWhite, kWallPallor)});
    for (const auto& arcade : storey.object.GetAllInChildren<MeshRenderer>(Inactive::Include))
        arcade->SetMaterial(paint);
    storey.height = top - base;
    storey.wall->SetHeight(storey.height, style + 1);
    _registry._floorPrefabs.push_back(_storey);
    _registry._materials.push_back(paint);
    _registry._indexTowers.push_back(style + 1);
}

void TowerBuilder::AddWaypoints() const {
    // These bots go on only from inside a waypoint, but stop up to 0.2 m short on each axis.
    constexpr float kSmallestWaypoint = 0.7f;
    auto& graph = _course.root.Add<AIWaypointManager>();
    graph.waypoints = LayWaypoints(_course, 0, _course.steps.size(), kSmallestWaypoint);
    // Bots that have arrived stroll about the summit.
    graph.waypoints.back()->SetSize(_landing.radius, _landing.radius);
}

}  // namespace content
