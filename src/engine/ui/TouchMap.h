#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// What a touch would reach. Any of them may be none.
struct TouchTarget {
    /// The object of the graphic that stops the touch.
    Ref<SceneObject> hit;
    Ref<SceneObject> press;
    Ref<SceneObject> drag;
};

/// The graphics that stop touches, as they lie at the moment it is made.
class TouchMap {
public:
    TouchMap();

    [[nodiscard]] TouchTarget At(Vec2 screenPoint) const;
    /// A screen point at which a touch reaches the handlers of `element`, its middle if possible.
    [[nodiscard]] std::optional<Vec2> PointOn(const SceneObject& element) const;
    /// The objects with handlers that stand behind the graphics, top-most first, whether covered or not.
    [[nodiscard]] std::vector<Ref<SceneObject>> Receivers() const;

private:
    std::vector<PlacedGraphic> _topFirst;
};

/// The running components of `element` that implement `Handler`.
template <class Handler>
std::vector<Ref<Handler>> RunningHandlers(const SceneObject& element) {
    std::vector<Ref<Handler>> handlers = element.GetAll<Handler>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) { return !handler.template As<Component>()->IsRunning(); });
    return handlers;
}

}  // namespace engine
