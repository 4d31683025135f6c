#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class DrawList;

/// Base of the components that are seen in the world. One is drawn while it is running.
class Drawable : public Component {
public:
    [[nodiscard]] virtual Bounds WorldBounds() const = 0;
    /// Hands the renderer what to draw this frame.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
