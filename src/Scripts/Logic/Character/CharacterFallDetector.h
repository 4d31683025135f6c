#pragma once

#include "Scripts/Game.h"

namespace Game {

class Character;

/// Notices a long fall. It kills the character, or offers the player the way back in the modes that have one.
class CharacterFallDetector final : public Component {
public:
    /// What the body stands on, or else what it would land on, which decides where declining the way back leads.
    enum class Below { Nothing, StartArea, Course };
    [[nodiscard]] Below WhatIsBelow() const;
    /// The player has declined the way back while still alive. Over the start area they go to the start; elsewhere the
    /// checkpoint nearest them is stored, and where they stand, or would land, they go on from where they are, while
    /// over nothing, where they would fall for ever, they go on from that checkpoint.
    void CheckReturnStart();

    /// The longest harmless drop, in metres.
    float threshold = 10;
    /// A fall goes on while the ground layer lies within that distance below.
    bool _raycastCheckGround = false;
    float _raycastCheckGroundDistance = 15;

private:
    void OnCreate() override;
    void OnEnable() override { _justEnabled = true; }
    void OnUpdate() override;

    void MeasureFromHere() { _groundY = transform.Position().y; }
    /// Landed, put back or switched on: whatever comes next is another fall.
    void StartAfresh();
    void EndFall();
    void ReturnToStart();
    void ReturnToNearestCheckpoint(bool standThere);

    Ref<Character> _character;
    float _groundY = 0;
    /// A body that was switched off may have been moved meanwhile.
    bool _justEnabled = false;
    /// The player has been offered the way back in this fall. Declined, the fall goes on, but is not offered again.
    bool _offered = false;
};

}  // namespace Game
