#pragma once

#include "Scripts/Game.h"

namespace Game {

class CharacterSkin;

/// Holds the model that a character is drawn with.
class CharacterRenderer final : public Component {
public:
    Ref<CharacterSkin> skin;
};

}  // namespace Game
