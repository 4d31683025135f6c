#pragma once

#include "Scripts/Game.h"

namespace Game {

class Character;

/// Resizes a character's capsule. Its speeds and gravity stay as they were at its start.
class CharacterScale final : public Component {
public:
    /// Does nothing when there is no room to grow.
    void SetScale(float scale);

    Event<float> eventScaleChanged;

private:
    struct Origin {
        float capsuleRadius = 0;
        float capsuleHeight = 0;
        float capsuleYOffset = 0;
        float stableMoveSpeedMax = 0;
        float airMoveSpeedMax = 0;
        float jumpUpSpeed = 0;
        Vec3 gravity = kZero;
    };

    void OnStart() override;

    Ref<Character> _character;
    Origin _origin;
    float _scaleCurrent = 1;
};

}  // namespace Game
