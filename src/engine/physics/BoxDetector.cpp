#include "engine/physics/BoxDetector.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void BoxDetector::Bind(Owner owner, std::vector<Ref<CapsuleCollider>>& held,
                       std::function<void(CapsuleCollider&)> onEnter, std::function<void(CapsuleCollider&)> onExit) {
    _eventCast.Add(owner, [this, &held] { held = _detected; });
    if (onEnter) eventEnter.Add(owner, std::move(onEnter));
    if (onExit) eventExit.Add(owner, std::move(onExit));
}

void BoxDetector::Cast() {
    const Ref<RigidBody> ownBody = object.GetInParent<RigidBody>();
    const std::vector<Ref<CapsuleCollider>> before = std::exchange(_detected, {});
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(transform.PointToWorld(center), size * transform.Scale() / 2.0f, transform.Rotation(),
                             mask, Triggers::Include)) {
        const Ref<CapsuleCollider> capsule = collider.As<CapsuleCollider>();
        if (capsule && !capsule->object.IsWithin(ownBody ? ownBody->object : object)) _detected.push_back(capsule);
    }
    _eventCast.Raise();

    const std::vector<Ref<CapsuleCollider>> now = _detected;
    const auto raiseForMissing = [](const auto& capsules, const auto& from, const Event<CapsuleCollider&>& event) {
        for (const Ref<CapsuleCollider>& capsule : capsules) {
            if (capsule && std::find(from.begin(), from.end(), capsule) == from.end()) event.Raise(*capsule);
        }
    };
    raiseForMissing(before, now, eventExit);
    raiseForMissing(now, before, eventEnter);
}

}  // namespace engine
