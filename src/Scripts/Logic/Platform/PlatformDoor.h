#pragma once

#include "Scripts/Logic/Platform/Platform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace Game {

/// Swings about its origin when a character enters its trigger, and closes again by itself.
class PlatformDoor final : public Platform {
public:
    void OnTriggerEnterCallback(Character& character) override;

private:
    void OnStart() override;
    Tween SwingTo(float yaw);

    /// The yaw at rest.
    float _y = 0;
    Ref<BoxCollider> _boxCollider;
};

}  // namespace Game
