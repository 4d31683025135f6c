#include "content/course/Registry.h"

#include "Scripts/Logic/AI/AIWaypoint.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_Stage.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "content/effects/Effects.h"
#include "content/screens/Hud.h"
#include "content/sounds/Sounds.h"
#include "engine/render/StaticMerge.h"

namespace content {

using namespace Game;

std::vector<Ref<AIWaypoint>> LayWaypoints(const CourseBuilder& course, size_t first, size_t end) {
    // Bots aim at random points of a waypoint, and stop late.
    constexpr float kMargin = 1.6f, kSmallest = 0.3f, kLargest = 2;
    std::vector<Ref<AIWaypoint>> waypoints;
    for (size_t i = first; i < end; ++i) {
        const RouteStep& step = course.steps[i];
        if (!step.forBots) continue;
        AIWaypoint& waypoint = step.spot->object.AddChild("Waypoint").Add<AIWaypoint>();
        const Vec2 size = glm::clamp(step.size - kMargin, kSmallest, kLargest);
        waypoint.SetSize(size.x, size.y);
        if (i + 1 < course.steps.size() && course.steps[i + 1].waitWithin > 0) {
            waypoint.type = AIWaypointType::WaitForDistance;
            waypoint.radius = course.steps[i + 1].waitWithin;
        }
        if (!waypoints.empty()) waypoints.back()->SetNext({waypoint});
        waypoints.emplace_back(waypoint);
    }
    return waypoints;
}

EasyDadi_StageManager& AddStageRegistry(const CourseBuilder& course) {
    auto& registry = course.root.Add<EasyDadi_StageManager>();
    for (const Stage& stage : course.stages) {
        auto& checkpoint = stage.checkpoint.Add<Zadera_Checkpoint>();
        checkpoint._objTrigger = stage.trigger;
        checkpoint._vfx = Template::Named(effects::kCheckpoint);
        checkpoint._sfx = Sound(&stage == &course.stages.back() ? "Sounds/Finish" : "Sounds/Checkpoint");
        registry._checkpoints.emplace_back(checkpoint);

        auto& way = stage.root.Add<EasyDadi_Stage>();
        way.aiWaypoints = LayWaypoints(course, stage.firstStep + 1, stage.endStep);
        registry._stages.emplace_back(way);
    }
    return registry;
}

void AddSkinPickups(const CourseBuilder& course) {
    constexpr Slab kBalcony{.size = {3.6f, 3.6f}, .round = true};
    for (const Stage& stage : course.stages) {
        if (!stage.json.Get("skin", false)) continue;
        // Across from the flag, and a little lower than the checkpoint, whose rim it overlaps.
        const float side = stage.json.Get("turn", 0.0f) > 0 ? 1 : -1;
        SceneObject& balcony = stage.checkpoint.AddChild("Balcony", {side * 5.1f, -0.05f, 2.4f});
        ModelBuilder model;
        course.theme.Floor(model, kBalcony, 3);
        Show(balcony, model);
        MakeSolid(balcony, kBalcony);
        Template::Named(kSkinPickup).Instantiate(balcony.AddChild("Pickup").Add<KeepUnmerged>().object);
    }
}

}  // namespace content
