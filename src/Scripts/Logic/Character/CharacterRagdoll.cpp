/*
 * Collects the rigid bodies under an object as kinematic parts, then lets them fly apart in a
 * blast centred on that object. `GetParts` has to run before `Explode`, as the push reaches just
 * the bodies listed in `_parts`.
 */
#include "Scripts/Logic/Character/CharacterRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

namespace Game {

void SetLoose(const SceneObject& part, bool loose) {
    if (const auto collider = part.Get<Collider>()) collider->SetEnabled(loose);
    if (const auto body = part.Get<RigidBody>()) body->isKinematic = !loose;
}

void CharacterRagdoll::GetParts() {
    _parts.clear();
    for (const Ref<RigidBody>& body : object.GetAllInChildren<RigidBody>()) {
        _parts.push_back({body->transform, body, body->object.Get<Collider>()});
        SetLoose(body->object, false);
    }
}

void CharacterRagdoll::Explode() {
    if (const auto animator = object.Get<Animator>()) animator->SetEnabled(false);
    for (const Ref<CharacterJoint>& joint : object.GetAllInChildren<CharacterJoint>()) {
        // The joints go first, so that no piece still hangs on another when the force arrives.
        joint->Destroy();
        SetLoose(joint->object, true);
    }
    for (const Part& part : _parts) {
        SceneObject& piece = part.transform->object;
        // A kinematic body ignores forces, so each piece is let loose before it is pushed.
        SetLoose(piece, true);
        // The object can't become its own child, should its own body be among the parts.
        if (&piece != &object) piece.SetParent(object);
        part.rigidbody->AddExplosionForce(_explodeForce, transform.Position(), _explodeRadius);
    }
}

}  // namespace Game
