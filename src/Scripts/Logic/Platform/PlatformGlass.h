#pragma once

#include <vector>

#include "Scripts/Game.h"
#include "engine/scene/Template.h"

namespace engine {
class AudioSource;
}

namespace Game {

class PlatformBreakable;

/// Holds a pane, which takes its size from this object's scale, and says whether it bears any weight.
class PlatformGlass final : public Component {
public:
    /// Makes sure that there is an unbroken pane.
    void GenerateBreakable();

    /// Makes the pane a trigger, which breaks at a touch.
    bool _isBreakable = false;
    Template _prefab;
    /// For a scene that mends its panes: how long it should wait.
    float _respawnDelay = 2;
    std::vector<Ref<AudioSource>> _sfxBroken;

private:
    void OnStart() override;

    Ref<PlatformBreakable> _current;
};

}  // namespace Game
