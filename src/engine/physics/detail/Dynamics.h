#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/Records.h"

namespace engine::physics {

class Simulation;

/// The rigid bodies and their joints. The solver is given only the simulated bodies and the colliders that they come
/// near, and does not run while all of them sleep. It holds nothing that cannot be built again from the records.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    [[nodiscard]] const std::vector<BodyState*>& Bodies() const { return _bodies; }
    [[nodiscard]] bool HasSleepers() const { return _hasSleepers; }

    /// Drops what the solver has built from this collider.
    void Forget(Proxy& proxy);
    void ForgetAll();
    /// Forgets a collider that has changed its size or its place on its body.
    void CheckShape(Proxy& proxy);

    void AdoptTransforms();
    void Step(Simulation& simulation, float deltaTime);
    /// Poses the transforms that far between the last two steps.
    void Show(float fraction);

    Vec3 gravity{0, -9.81f, 0};

private:
    struct Solver;

    bool BeginStep();
    void Load(Simulation& simulation, BodyState& body, float deltaTime);
    void Unload(BodyState& body);

    std::unique_ptr<Solver> _solver;
    std::vector<BodyState*> _bodies;
    bool _hasSleepers = false;
};

}  // namespace engine::physics
