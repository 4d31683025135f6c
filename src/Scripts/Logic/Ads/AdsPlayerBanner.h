#pragma once

#include "Scripts/Game.h"

namespace Game {

/// Shows or hides the banner, once, as its scene starts.
class AdsPlayerBanner final : public Component {
public:
    bool _isShow = true;

private:
    void OnStart() override;
};

}  // namespace Game
