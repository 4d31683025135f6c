#pragma once

namespace Game {

class FishCharacter;

/// A component that reacts to fish. It hears of contacts with the colliders on and below its object.
class IFishColliable {
public:
    virtual ~IFishColliable() = default;

    virtual void OnCollisionEnterCallback(FishCharacter& /*fish*/) {}
    virtual void OnCollisionExitCallback(FishCharacter& /*fish*/) {}
    virtual void OnTriggerEnterCallback(FishCharacter& /*fish*/) {}
    virtual void OnTriggerExitCallback(FishCharacter& /*fish*/) {}
};

}  // namespace Game
