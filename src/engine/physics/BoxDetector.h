#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A box, posed and scaled by its transform, that tells which capsule colliders have entered and left it since it was
/// last asked. It sees triggers too, but not the capsules of its own rigid body or those below its own object.
class BoxDetector final : public Component {
public:
    /// Keeps `held`, a field of `owner`, equal to the capsules inside, and adds the two handlers.
    void Bind(Owner owner, std::vector<Ref<CapsuleCollider>>& held, std::function<void(CapsuleCollider&)> onEnter,
              std::function<void(CapsuleCollider&)> onExit);
    /// Looks now, and raises the events. A capsule that has been destroyed leaves without one.
    void Cast();

    Vec3 center = kZero;
    Vec3 size = kOne;
    LayerMask mask = LayerMask::All();
    Event<CapsuleCollider&> eventEnter;
    Event<CapsuleCollider&> eventExit;

private:
    std::vector<Ref<CapsuleCollider>> _detected;
    Event<> _eventCast;
};

}  // namespace engine
