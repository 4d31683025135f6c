#pragma once

#include "Scripts/Game.h"

namespace Game {

/// One room of the temple, its checkpoint included.
class Monkey_Room final : public Component {
public:
    void ActiveRoom(bool active) { object.SetActive(active); }
    void ActiveBlackPlane(bool active) const {
        if (BlackPlane) BlackPlane->SetActive(active);
    }

    int Index = 0;
    /// Closes the room off from sight while the player is in a neighbour. May be unset.
    Ref<SceneObject> BlackPlane;
};

}  // namespace Game
