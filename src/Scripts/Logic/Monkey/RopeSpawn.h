#pragma once

#include "Scripts/Game.h"
#include "engine/scene/Template.h"

namespace engine {
class RigidBody;
}

namespace Game {

/// Builds a rope of hinged parts upwards from its own position, in the frame in which `spawn` is set.
class RopeSpawn final : public Component {
public:
    void Spawn();
    /// A rope of `amount` parts, the lowest of them frozen.
    void SetUpRope();

    /// Its root has a `RigidBody`, a `HingeJoint` and the tag "Rope". Parts stand upside down.
    Template partPrefab;
    Ref<SceneObject> parentObject;
    int length = 1;
    float partDistance = 0.21f;
    /// Destroys every object tagged "Rope" in the scene.
    bool reset = false;
    bool spawn = false;
    // Freeze the lowest part, and the highest.
    bool snapFirst = false;
    bool snapLast = false;
    int amount = 0;

private:
    void OnUpdate() override;
    /// Returns the highest part; none when `count` is not positive.
    Ref<RigidBody> Stack(int count, bool freezeFirst);
};

}  // namespace Game
