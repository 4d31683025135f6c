#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"

namespace Game {

/// A thing on the course that reacts to nothing.
class ItemMap final : public Component, public ICharacterCollidable {
public:
    Ref<Transform> _model;
    bool _isConfigSize = false;
    float _size = 1;
};

}  // namespace Game
