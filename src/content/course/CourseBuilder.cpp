/*
 * Turns a course's JSON into scene objects and an ordered list of route steps. A cursor of
 * position and heading runs through all of it: each checkpoint or piece first moves it by its
 * entry's offsets, then is placed where it stands. Stages refer to their steps by index into
 * `steps`, so the order of laying is the order of the route. Finish comes last, as it merges the
 * meshes and copies the steps.
 */
#include "content/course/CourseBuilder.h"

#include <fmt/format.h>

#include "content/course/Landmarks.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/StaticMerge.h"

namespace content {
namespace {

// A square with this side has its corners 3.4 m from the centre, inside the round floor's 4.2 m.
constexpr float kCheckpointSquare = 4.8f;

Quat Facing(float heading) {
    return Euler(0, heading, 0);
}

}  // namespace

void CourseBuilder::LayStages(const JsonAsset& course) {
    const std::vector<JsonAsset> entries = course["stages"].Items();
    if (entries.size() < 2) course["stages"].Fail("a course needs a start and a finish");
    for (const JsonAsset& entry : entries) {
        // The last entry is told by its address, so the loop must go by reference; a copy would
        // never match.
        BeginStage(entry, &entry == &entries.back());
        for (const JsonAsset& piece : entry.List("pieces")) Lay(piece, stages.back().root);
        // One past the stage's last step. If the first stage's pieces add three steps, it spans 0
        // to 4 and the next begins at 4.
        stages.back().endStep = steps.size();
    }
}

void CourseBuilder::Approach(const JsonAsset& entry) {
    const Vec3 offset(entry.Get("side", 0.0f), entry.Get("rise", 0.0f), entry.Get("gap", usualGap));
    cursor.position += Facing(cursor.heading) * offset;
}

void CourseBuilder::BeginStage(const JsonAsset& entry, bool isFinish) {
    const int index = static_cast<int>(stages.size());
    if (index > 0) {
        Approach(entry);
        // The gap runs to the rim, not the centre: with the usual 1.2 m, the centre lies 5.4 m on.
        cursor.position += Facing(cursor.heading) * kForward * kCheckpointRadius;
    }
    const float turn = entry.Get("turn", 0.0f);
    // Turned after the move, so the checkpoint is reached along the old heading and left along the
    // new one.
    cursor.heading += turn;

    SceneObject& stage = root.AddChild(fmt::format("Stage{}", index));
    SceneObject& checkpoint = stage.AddChild("Checkpoint");
    checkpoint.transform.SetPose(cursor.position, Facing(cursor.heading));
    const Slab ground{.size = Vec2(2 * kCheckpointRadius), .thickness = 1.2f, .round = true};
    MakeSolid(checkpoint, ground);
    theme.Support(checkpoint, ground);

    ModelBuilder model;
    // The direction back to the way in, in the checkpoint's own space; undoing the turn gives the
    // old heading.
    theme.CheckpointGround(model, kCheckpointRadius, Facing(-turn) * -kForward, index);
    MarkCheckpoint(checkpoint, model, index, turn);
    if (isFinish) MarkFinish(checkpoint, model);
    if (isFinish && entry.Get("trophy", true)) DrawTrophy(model);
    Show(checkpoint, model);

    SceneObject& trigger = checkpoint.AddChild("Trigger");
    trigger.layer = Layer::Trigger;
    constexpr float kTriggerHeight = 3;
    auto& volume = trigger.Add<CylinderCollider>(kCheckpointRadius - 0.6f, kTriggerHeight);
    volume.center = kUp * kTriggerHeight / 2.0f;
    volume.isTrigger = true;

    // Pushed before AddStep, so that `firstStep` is the index of the checkpoint's own step.
    stages.push_back({stage, checkpoint, trigger, entry, steps.size(), steps.size() + 1});
    AddStep(checkpoint.transform, Vec2(kCheckpointSquare));
    // A little inside the rim, so that a straight floor laid without a gap meets the round one.
    cursor.position += Facing(cursor.heading) * kForward * (kCheckpointRadius - 0.1f);
}

void CourseBuilder::Lay(const JsonAsset& entry, SceneObject& parent) {
    const auto name = entry.Get<std::string>("kind");
    const auto kind = Resources::Find<PieceKind>(name);
    if (!kind) entry["kind"].Fail(fmt::format("expected one of {}", fmt::join(Resources::Paths<PieceKind>(), ", ")));
    Approach(entry);
    SceneObject& object = parent.AddChild(name);
    object.transform.SetPose(cursor.position, Facing(cursor.heading));

    const size_t firstStep = steps.size();
    Piece piece(*this, entry, object);
    kind->lay(piece);
    // A coarse build is enough to tell whether the piece drew any decor; if not, no child is made.
    if (piece.decor.Build(ModelBuilder::kFarDetail)->TriangleCount() > 0) Show(object.AddChild("Decor"), piece.decor);
    if (!entry.Has("note")) return;
    for (size_t i = firstStep; i < steps.size(); ++i) steps[i].note = entry.Get<std::string>("note");
}

RouteStep& CourseBuilder::AddStep(Transform& spot, Vec2 size) {
    // Growing a deque at its end leaves references to its elements valid, so a returned step can
    // still be filled in after others are added.
    return steps.emplace_back(RouteStep{.spot = spot, .size = size});
}

std::vector<Vec3> CourseBuilder::Footprint() const {
    std::vector<Vec3> points;
    points.reserve(steps.size());
    for (const RouteStep& step : steps) points.push_back(step.spot->Position());
    return points;
}

Route& CourseBuilder::Finish() {
    for (const Stage& stage : stages) MergeStatic(stage.root);
    Route& route = root.Add<Route>();
    // Steps not meant for the pilot are left out, so a stage's step indices fit `steps` but not
    // necessarily `route.steps`.
    std::ranges::copy_if(steps, std::back_inserter(route.steps), &RouteStep::forPilot);
    return route;
}

}  // namespace content
