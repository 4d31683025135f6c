#pragma once

#include "Scripts/Game.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

/// Scrolls the texture of its object's renderer towards higher v.
class ConveyorBeltLoop final : public Component {
public:
    /// Repeats of the texture a second.
    float speed = 1;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<MeshRenderer> _renderer;
    std::shared_ptr<Material> _mat;
    Vec2 _offset{0, 0};
};

}  // namespace Game
