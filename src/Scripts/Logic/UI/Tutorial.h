#pragma once

#include "Scripts/Game.h"
#include "engine/render/Camera.h"

namespace Game {

/// A hint in the world that keeps its forward axis on the camera.
class Tutorial final : public Component {
    void OnUpdate() override {
        if (const Ref<Camera> camera = Camera::Main()) transform.LookAt(camera->transform.Position());
    }
};

}  // namespace Game
