/*
 * Answers what can be pressed, hit or read on the screen from a fresh touch map or graphics list
 * on each call, so an answer holds only until the interface changes.
 */
#include "engine/ui/Query.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchMap.h"

namespace engine::ui {

std::vector<Pressable> Pressables() {
    const TouchMap map;
    std::vector<Pressable> pressables;
    for (const Ref<SceneObject>& receiver : map.Receivers()) {
        // A receiver may be covered or off the screen; it then has no point and is left out.
        if (const auto point = map.PointOn(*receiver)) pressables.push_back({receiver->name, *point, receiver});
    }
    return pressables;
}

std::optional<Pressable> FindPressable(std::string_view name) {
    const TouchMap map;
    for (const Ref<SceneObject>& receiver : map.Receivers()) {
        if (receiver->name != name) continue;
        // A covered namesake does not end the search; the next one below is tried.
        if (const auto point = map.PointOn(*receiver)) return Pressable{receiver->name, *point, receiver};
    }
    return {};
}

std::optional<Vec2> PressPoint(const SceneObject& element) {
    return TouchMap().PointOn(element);
}

Ref<SceneObject> HitTest(Vec2 screenPoint) {
    return TouchMap().At(screenPoint).hit;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const PlacedGraphic& placed : Global<Interface>().ScreenGraphics(PlacedFor::Picture)) {
        const auto* label = dynamic_cast<const Label*>(placed.graphic);
        if (label != nullptr && !label->text.empty() && placed.IsVisible()) texts.push_back(label->PlainText());
    }
    return texts;
}

}  // namespace engine::ui
