#pragma once

#include "Scripts/Game.h"
#include "engine/scene/Template.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Game {

/// The home screen's list: an item for each mini-game, sliding in from the left.
class MiniGameSelection final : public Component {
public:
    Ref<RectTransform> content;
    Template miniGameSelectionItemPref;

private:
    void OnStart() override;
    void SlideIn() const;
};

}  // namespace Game
