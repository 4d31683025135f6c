#pragma once

namespace Game {

/// A component that reacts to one kind of body. It hears of contacts with the colliders on and below its object.
template <class Body>
class ICollidable {
public:
    virtual ~ICollidable() = default;

    virtual void OnCollisionEnterCallback(Body& /*body*/) {}
    virtual void OnCollisionExitCallback(Body& /*body*/) {}
    virtual void OnTriggerEnterCallback(Body& /*body*/) {}
    virtual void OnTriggerExitCallback(Body& /*body*/) {}
};

}  // namespace Game
