#pragma once

#include "Scripts/Game.h"
#include "engine/render/Camera.h"

namespace Game {

/// Hands its flags to the camera on its object.
class CameraDepthTextureMode final : public Component {
public:
    /// Call after changing the flags.
    void Apply() const { object.Get<Camera>()->depthTextureMode = depthTextureMode; }

    DepthTextureMode depthTextureMode = DepthTextureMode::None;

private:
    void OnCreate() override { Apply(); }
};

}  // namespace Game
