#pragma once

#include "Scripts/Game.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace Game {

/// Breaks a model into loose physical parts.
class CharacterRagdoll final : public Component {
public:
    struct Part {
        Ref<Transform> transform;
        Ref<RigidBody> rigidbody;
        Ref<Collider> collider;
    };

    /// Takes every rigid body below this object as a part, and puts it to rest.
    void GetParts();
    void Explode();

    std::vector<Part> _parts;
    float _explodeForce = 0;
    float _explodeRadius = 0;
};

/// Hands the rigid body and the collider on `part` to physics, or takes them back.
void SetLoose(const SceneObject& part, bool loose);

}  // namespace Game
