#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// Turns a bot or a prop see-through while it is on the player, before the player or close to the camera, so that
/// nobody loses sight of their own character.
class MakeWay final : public Component {
public:
    /// What can be in the way is that far above the object, and reaches that far to its left and right.
    explicit MakeWay(float height, float halfWidth = 0) : _height(height), _halfWidth(halfWidth) {}

private:
    void OnLateUpdate() override;
    [[nodiscard]] bool IsInTheWay() const;

    float _height;
    float _halfWidth;
    float _opacity = 1;
};

}  // namespace content
