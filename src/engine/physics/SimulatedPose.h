#pragma once

#include "engine/scene/Transform.h"

namespace engine {

struct RigidPose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;

    [[nodiscard]] Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    [[nodiscard]] Vec3 ToLocal(Vec3 world) const { return Inverse(rotation) * (world - position); }
    /// Where `rider` ends up when it is fixed to a frame that goes from this pose to `to`.
    [[nodiscard]] RigidPose Carry(const RigidPose& rider, const RigidPose& to) const {
        return {to.ToWorld(ToLocal(rider.position)), glm::normalize(to.rotation * Inverse(rotation) * rider.rotation)};
    }
    bool operator==(const RigidPose&) const = default;
};

/// The pose of something that physics moves. Its transform holds the simulated pose during the steps and a blend of
/// the last two for the rest of the frame; whatever else writes to the transform is obeyed.
class SimulatedPose {
public:
    explicit SimulatedPose(Transform& transform) : _transform(transform) {}

    /// Starts afresh from the transform.
    void Reset();
    /// Takes over what others wrote to the transform, as a jump. True when there was something.
    bool Adopt();
    /// Makes the current pose the previous one; what others wrote since `Write` counts as this step's movement.
    void BeginStep();
    void Write() { Show(current); }
    void Show(const RigidPose& pose);
    [[nodiscard]] RigidPose Blend(float fraction) const;
    /// `current`, with whatever others have written to the transform since.
    [[nodiscard]] RigidPose Latest() const;

    RigidPose previous;
    RigidPose current;

private:
    Transform& _transform;
    RigidPose _shown;
};

}  // namespace engine
