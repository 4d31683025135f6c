/*
 * Lists enabled platforms with the simulation; a step lets the controller turn the present pose
 * into a goal, and the transform takes that goal at once.
 */
#include "engine/physics/PlatformMover.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

void PlatformMover::OnEnable() {
    _pose.Reset();
    Global<physics::Simulation>().movers.emplace_back(this);
}

void PlatformMover::OnDisable() {
    std::erase(Global<physics::Simulation>().movers, this);
}

void PlatformMover::Step(float deltaTime) {
    _pose.BeginStep();
    RigidPose goal = _pose.current;
    // Without a controller the goal stays the present pose.
    if (controller) controller->UpdateMovement(goal.position, goal.rotation, deltaTime);
    _pose.current = goal;
    _pose.Write();
}

}  // namespace engine
