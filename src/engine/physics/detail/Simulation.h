#pragma once

#include <array>
#include <vector>

#include "engine/core/Global.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PlatformMover.h"
#include "engine/physics/detail/ColliderIndex.h"
#include "engine/physics/detail/ContactBook.h"
#include "engine/physics/detail/Dynamics.h"

namespace engine::physics {

/// The app's physics. A step runs the platform movers, then the motors, then the rigid bodies, then the reports.
class Simulation final : public Object {
public:
    Simulation();

    void Remove(Proxy& proxy);
    [[nodiscard]] bool Meet(const Proxy& a, const Proxy& b) const { return Partners(a.GetLayer()).Has(b.GetLayer()); }
    [[nodiscard]] LayerMask Partners(Layer layer) const { return _matrix.at(static_cast<size_t>(layer)); }
    void SetLayersMeet(Layer a, Layer b, bool meet);

    /// Whether the collider's `formerPose` and `stepPose` are the two ends of the latest step.
    [[nodiscard]] bool MovedThisStep(const Proxy& proxy) const { return proxy.movedAtStep == _step; }
    /// Of the collider's material at a point in the world.
    [[nodiscard]] Vec3 VelocityAt(const Proxy& proxy, Vec3 point) const;

    ColliderIndex colliders;
    ContactBook contacts;
    Dynamics dynamics;
    // The running ones, in the order in which they were enabled.
    std::vector<Ref<PlatformMover>> movers;
    std::vector<Ref<CharacterMotor>> motors;
    uint32_t collidersCreated = 0;

private:
    void Restore();
    void Step();
    void Interpolate();
    void SampleMovement();
    void WakeBodiesNear(const Bounds& bounds);
    void NoteTriggers(Proxy& visitor);

    std::array<LayerMask, static_cast<size_t>(Layer::Count)> _matrix;
    uint64_t _step = 1;
    uint64_t _sampledFrame = 0;
    double _sampledTime = 0;
    float _sampledOver = 0;
};

}  // namespace engine::physics
