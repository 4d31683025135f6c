#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// What a player could see and touch at this moment. These walk the whole interface: not for every frame.
namespace engine::ui {

struct Pressable {
    std::string name;
    /// A screen point at which a finger reaches it.
    Vec2 point;
    Ref<SceneObject> object;
};

/// The elements that would react to a press or a drag, top-most first.
std::vector<Pressable> Pressables();
/// The top-most of that name.
std::optional<Pressable> FindPressable(std::string_view name);
/// A screen point at which a finger reaches the handlers of `element`; none when it is hidden, covered or disabled.
std::optional<Vec2> PressPoint(const SceneObject& element);
/// The object whose graphic stops a touch at that screen point, if any.
Ref<SceneObject> HitTest(Vec2 screenPoint);
/// The texts on the screen canvases, without tags, in drawing order.
std::vector<std::string> VisibleTexts();

}  // namespace engine::ui
