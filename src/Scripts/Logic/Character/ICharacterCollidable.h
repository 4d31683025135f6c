#pragma once

namespace Game {

class Character;

/// A component that reacts to characters. It hears of contacts with the colliders on and below its object.
class ICharacterCollidable {
public:
    virtual ~ICharacterCollidable() = default;

    virtual void OnCollisionEnterCallback(Character& /*character*/) {}
    virtual void OnCollisionExitCallback(Character& /*character*/) {}
    virtual void OnTriggerEnterCallback(Character& /*character*/) {}
    virtual void OnTriggerExitCallback(Character& /*character*/) {}
};

}  // namespace Game
