#pragma once

#include "Scripts/Logic/EasyDadi/CheckpointBase.h"

namespace Game {

/// A floor that stores the player's progress when touched.
class TowerOfHell_Checkpoint final : public CheckpointBase {
public:
    void OnCollisionEnterCallback(Character& character) override;
};

}  // namespace Game
