/*
 * Walks an agent along the corners that its mesh finds. SetDestination stores them in reverse,
 * OnUpdate picks a pace from the distance left, and Advance uses the corners up by popping them
 * from the back. An empty list means that there is no path.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr float kArrived = 1e-3f;

Ref<NavMesh> MeshAround(Vec3 position) {
    for (const Ref<NavMesh>& mesh : Scenes::FindAll<NavMesh>()) {
        if (mesh->WorldBounds().Contains(position)) return mesh;
    }
    return {};
}

}  // namespace

bool NavAgent::SetDestination(Vec3 destination) {
    if (!mesh) mesh = MeshAround(transform.Position());
    _corners = mesh ? mesh->FindPath(transform.Position(), destination) : std::vector<Vec3>{};
    std::ranges::reverse(_corners);
    return HasPath();
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = transform.Position();
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); from = *corner++) {
        distance += Length(Flat(*corner - from));
    }
    return distance;
}

void NavAgent::OnUpdate() {
    const float deltaTime = Time::Delta();
    if (deltaTime <= 0) return;
    const float room = RemainingDistance() - stoppingDistance;
    // With no corners left the distance is 0, so an agent without a path ends here too.
    if (room <= kArrived || !mesh) {
        ResetPath();
        velocity = kZero;
        return;
    }
    // The highest speed from which the agent can still brake within the room, from v² = 2as. At an
    // acceleration of 20, a speed of 3.5 starts to fall when about 0.31 is left; with 0.1 left the
    // limit is 2.
    const float stoppable = std::sqrt(2 * acceleration * room);
    const float pace =
        MoveTowards(Length(velocity), isStopped ? 0 : std::min(speed, stoppable), acceleration * deltaTime);
    const Vec3 before = transform.Position();
    if (pace > 0) Advance(std::min(pace * deltaTime, room));
    const Vec3 heading = Normalized(Flat(transform.Position() - before));
    velocity = heading * pace;
    if (heading == kZero) return;
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading), angularSpeed * deltaTime));
}

void NavAgent::Advance(float distance) {
    Vec3 position = transform.Position();
    while (!_corners.empty()) {
        const float leg = Length(Flat(_corners.back() - position));
        // Being strictly longer, the leg cannot be zero in the division.
        if (leg > distance) {
            position = Lerp(position, _corners.back(), distance / leg);
            break;
        }
        distance -= leg;
        position = _corners.back();
        _corners.pop_back();
    }
    // A straight leg may cross ramps and steps.
    position.y = mesh->Nearest(position, mesh->agentHeight).value_or(position).y;
    transform.SetPosition(position);
}

}  // namespace engine
