/*
 * Turns a laid course into what the game's stage and bot code works with. For each stage it sets
 * up the checkpoint and hangs waypoints on the steps of the route, linked in order, then lists
 * both in one registry. Where the way must be clear first, an extra waypoint with a `Signal` goes
 * in between and holds bots back by its distance.
 */
#include "content/course/Registry.h"

#include "Scripts/Logic/AI/AIWaypoint.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_Stage.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "Scripts/Logic/Platform/Platform.h"
#include "content/effects/Effects.h"
#include "content/screens/Hud.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Time.h"
#include "engine/render/StaticMerge.h"

namespace content {

using namespace Game;

namespace {

/// Bots can only wait for a waypoint to come near, so this one keeps far off for as long as the way on is not clear.
class Signal final : public Component {
public:
    static constexpr float kNear = 3;
    static constexpr float kFar = 100;

    explicit Signal(std::function<bool()> isClear) : _isClear(std::move(isClear)) {}

private:
    void OnUpdate() override {
        // Asking is dear, and it is asked all over the course.
        constexpr double kInterval = 0.05;
        if (Time::Now() < _nextLook) return;
        _nextLook = Time::Now() + kInterval;
        // At 100 down it is far outside the radius of 3 that the waypoint before it waits for, and
        // at zero it is well inside.
        transform.SetLocalPosition(_isClear() ? kZero : kDown * kFar);
    }

    std::function<bool()> _isClear;
    double _nextLook = 0;
};

void WaitWithin(AIWaypoint& waypoint, float radius) {
    waypoint.type = AIWaypointType::WaitForDistance;
    waypoint.radius = radius;
}

}  // namespace

std::vector<Ref<AIWaypoint>> LayWaypoints(const CourseBuilder& course, size_t first, size_t end, float smallest) {
    // Bots aim at random points of a waypoint, and stop late.
    constexpr float kMargin = 1.6f, kLargest = 2;
    std::vector<Ref<AIWaypoint>> waypoints;
    Ref<AIWaypoint> last;
    const auto add = [&](const RouteStep& step) -> AIWaypoint& {
        AIWaypoint& waypoint = step.spot->object.AddChild("Waypoint").Add<AIWaypoint>();
        // A step 3 wide gives a waypoint of 1.4, one 1.5 wide is raised to `smallest`, and one 6
        // wide is cut to 2.
        const Vec2 size = glm::clamp(step.size - kMargin, smallest, kLargest);
        waypoint.SetSize(size.x, size.y);
        if (last) last->SetNext({waypoint});
        return *(last = waypoint);
    };
    for (size_t i = first; i < end; ++i) {
        const RouteStep& step = course.steps[i];
        if (!step.forBots) continue;
        // Only these go into the list. A signal made below is linked by `add` but left out, so
        // that no bot is put on it.
        AIWaypoint& waypoint = *waypoints.emplace_back(add(step));
        // Tested against the whole course and not against `end`, so that the last waypoint of a
        // stage still waits for the first step of the next.
        if (i + 1 == course.steps.size()) break;
        const RouteStep& next = course.steps[i + 1];
        // When a step sets both, the distance wins and no signal is made.
        if (next.waitWithin > 0) {
            WaitWithin(waypoint, next.waitWithin);
        } else if (next.isClear) {
            WaitWithin(waypoint, Signal::kNear);
            AIWaypoint& signal = add(step);
            signal.object.Add<Signal>(next.isClear);
            // Sends the bot on with no pause.
            WaitWithin(signal, 2 * Signal::kFar);
        }
    }
    return waypoints;
}

EasyDadi_StageManager& AddStageRegistry(const CourseBuilder& course) {
    auto& registry = course.root.Add<EasyDadi_StageManager>();
    for (const Stage& stage : course.stages) {
        auto& checkpoint = stage.checkpoint.Add<Zadera_Checkpoint>();
        checkpoint._objTrigger = stage.trigger;
        checkpoint._vfx = Template::Named(effects::kCheckpoint);
        // The last stage is told by its address, so the loop has to go by reference: a copy would
        // never match.
        checkpoint._sfx = Sound(&stage == &course.stages.back() ? "Sounds/Finish" : "Sounds/Checkpoint");
        registry._checkpoints.emplace_back(checkpoint);

        auto& way = stage.root.Add<EasyDadi_Stage>();
        // With a first step of 4 and an end of 9, the waypoints lie on steps 5 to 8.
        way.aiWaypoints = LayWaypoints(course, stage.firstStep + 1, stage.endStep);
        registry._stages.emplace_back(way);
    }
    return registry;
}

void AddSkinPickups(const CourseBuilder& course) {
    constexpr Slab kBalcony{.size = {3.6f, 3.6f}, .round = true};
    for (const Stage& stage : course.stages) {
        // A stage without a turn counts as one that turns left, which puts the balcony at x =
        // -5.1.
        if (!stage.json.Get("skin", false)) continue;
        // Across from the flag, and a little lower than the checkpoint, whose rim it overlaps.
        const float side = stage.json.Get("turn", 0.0f) > 0 ? 1 : -1;
        SceneObject& balcony = stage.checkpoint.AddChild("Balcony", {side * 5.1f, -0.05f, 2.4f});
        ModelBuilder model;
        course.theme.Floor(model, kBalcony, 3);
        Show(balcony, model);
        MakeSolid(balcony, kBalcony);
        course.theme.Support(balcony, kBalcony);
        balcony.Add<PlatformSkin>();
        Template::Named(kSkinPickup).Instantiate(balcony.AddChild("Pickup").Add<KeepUnmerged>().object);
    }
}

}  // namespace content
