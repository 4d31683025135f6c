#pragma once

#include "Scripts/Game.h"
#include "engine/scene/Template.h"

namespace Game {

class FishCharacter;

/// Takes an eaten fish out of play, and puts a revived one back.
class FishDie final : public Component {
public:
    Template _vfxDie;

private:
    void OnCreate() override;
    void Vanish();
    void SetInPlay(bool inPlay);

    Ref<FishCharacter> _character;
    Ref<SceneObject> _objVfx;
};

}  // namespace Game
