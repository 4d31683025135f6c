#pragma once

#include "Scripts/Game.h"

namespace Game {

class Character;

/// Remembers where the `Character` on its object last stood firmly, and puts a bot that has sunk below the tower back
/// on a waypoint near the player. A bot needs an `AIFollowWaypoint` above it.
class TowerOfHell_Character_TransformCheck final : public Component {
public:
    [[nodiscard]] Vec3 lastStablePosition() const { return _lastStablePosition; }
    [[nodiscard]] Quat lastStableRotation() const { return _lastStableRotation; }

    /// Raised in every frame on stable ground.
    Event<TowerOfHell_Character_TransformCheck&> eventTransformStable;

private:
    void OnStart() override;
    void OnUpdate() override;
    void TakePose();

    Ref<Character> _character;
    Vec3 _lastStablePosition = kZero;
    Quat _lastStableRotation = kNoRotation;
};

}  // namespace Game
