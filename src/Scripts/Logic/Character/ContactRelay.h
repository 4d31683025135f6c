#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICollidable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

namespace Game {

/// Base of `Body`, a component: passes its contacts to the `ICollidable<Body>` on or above the collider that it met.
template <class Body>
class ContactRelay : public IContactListener {
    using Target = ICollidable<Body>;

public:
    void OnCollisionEnter(const Collision& hit) override { Relay(hit.collider, &Target::OnCollisionEnterCallback); }
    void OnCollisionExit(const Collision& hit) override { Relay(hit.collider, &Target::OnCollisionExitCallback); }
    void OnTriggerEnter(Collider& other) override { Relay(other, &Target::OnTriggerEnterCallback); }
    void OnTriggerExit(Collider& other) override { Relay(other, &Target::OnTriggerExitCallback); }

private:
    void Relay(const Ref<Collider>& other, void (Target::*callback)(Body&)) {
        if (!other) return;
        if (const auto target = other->object.GetInParent<Target>()) (*target.*callback)(static_cast<Body&>(*this));
    }
};

}  // namespace Game
