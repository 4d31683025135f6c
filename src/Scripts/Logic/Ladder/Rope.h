#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"

namespace Game {

/// A rope that the player swings on from the moment of entering its trigger. Bots never swing.
class Rope final : public Component, public ICharacterCollidable {
public:
    void OnTriggerEnterCallback(Character& character) override;

    Ref<Transform> anchorPoint;
    /// From a grab until a little after the release.
    bool isBeingUsed = false;
    // Moved to the swinger's hands and leg in every frame, for the rope to be drawn through.
    Ref<Transform> HandRTF;
    Ref<Transform> HandLTF;
    Ref<Transform> LegTF;
    /// From the anchor to the swinger's feet.
    float RadiusSwing = 5;
};

/// The points of a model that hold a rope.
class RopeGrip : public Component {
public:
    Ref<Transform> HandL;
    Ref<Transform> HandR;
    Ref<Transform> Leg;
};

}  // namespace Game
