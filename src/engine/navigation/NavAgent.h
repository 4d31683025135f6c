#pragma once

#include <vector>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// Walks its object, whose origin is at its feet, to a destination on a `NavMesh`, and turns it the way it goes.
class NavAgent final : public Component {
public:
    /// Heads for the reachable point nearest to `destination`. False when the agent is not on a mesh.
    bool SetDestination(Vec3 destination);
    void ResetPath() { _corners.clear(); }
    [[nodiscard]] bool HasPath() const { return !_corners.empty(); }
    [[nodiscard]] float RemainingDistance() const;

    /// Empty: the scene's mesh whose volume holds the agent.
    Ref<NavMesh> mesh;
    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 540;  ///< degrees a second
    float stoppingDistance = 0;
    /// Brakes and waits, keeping its path.
    bool isStopped = false;
    Vec3 velocity = kZero;

private:
    void OnUpdate() override;
    void Advance(float distance);

    /// Those still ahead, the next one last.
    std::vector<Vec3> _corners;
};

}  // namespace engine
