#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The player's ears: put one on the camera. The one enabled last counts; with none, the ears are at the origin.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
