#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A contact as one side sees it. When it ends, only the two colliders are filled in.
struct Collision {
    Ref<Collider> collider;  ///< the other side
    Ref<Collider> ownCollider;
    Vec3 point = kZero;
    Vec3 normal = kZero;   ///< from the other side towards this one
    Vec3 impulse = kZero;  ///< what this side received, in N·s
};

/// Implemented by a component that wants the contacts of the colliders on its object, or of those that belong to the
/// rigid body on its object. One side must have a rigid body or a motor, and the layer matrix must let the two meet.
///
/// Reports come at the end of a physics step. Every beginning has one end, also when a side is switched off or
/// destroyed; the other collider can still be reached then.
class IContactListener {
public:
    virtual ~IContactListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
