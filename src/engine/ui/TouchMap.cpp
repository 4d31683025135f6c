/*
 * Finds what a touch at a point reaches, and where an element can be reached. The constructor
 * keeps the graphics that block touches, top-most first; `At` takes the first that covers the
 * point, and `PointOn` checks its guesses through `At`, so both agree. The map is a snapshot that
 * points at live graphics: build it anew once the interface has changed.
 */
#include "engine/ui/TouchMap.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

/// Fractions of a rectangle's sides at which to look for an uncovered spot, the likeliest first.
constexpr float kProbes[] = {0.5f, 0.7f, 0.3f, 0.9f, 0.1f};

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> element) {
    while (element && RunningHandlers<Handler>(*element).empty()) element = element->Parent();
    return element;
}

TouchTarget TargetOf(const PlacedGraphic& placed) {
    TouchTarget target{.hit = placed.graphic->object};
    // The hit stays even when nothing reacts, so a disabled graphic still shields what lies
    // beneath.
    if (!placed.interactable || placed.alpha <= 0) return target;
    target.press = NearestWith<PointerHandler>(target.hit);
    // Press and drag climb the parents separately: with a button inside a scroll view, the button
    // gets the press and the view the drag.
    target.drag = NearestWith<DragHandler>(target.hit);
    const Ref<Button> button = target.press ? target.press->Get<Button>() : nullptr;
    // A disabled button swallows the press instead of passing it to a parent.
    if (button && !button->interactable) target.press = nullptr;
    return target;
}

bool Covers(const PlacedGraphic& placed, Vec2 point) {
    if (placed.clip && !placed.clip->Contains(point)) return false;
    const std::optional<Vec2> local = placed.placement.ToLocal(point);
    return local && placed.placement.rect.Contains(*local);
}

}  // namespace

TouchMap::TouchMap() : _topFirst(Global<Interface>().ScreenGraphics(PlacedFor::Touch)) {
    std::erase_if(_topFirst,
                  [](const auto& placed) { return !placed.blocksRaycasts || !placed.graphic->raycastTarget; });
    std::ranges::reverse(_topFirst);
}

TouchTarget TouchMap::At(Vec2 screenPoint) const {
    const auto top = std::ranges::find_if(_topFirst, [&](const auto& placed) { return Covers(placed, screenPoint); });
    return top == _topFirst.end() ? TouchTarget{} : TargetOf(*top);
}

std::optional<Vec2> TouchMap::PointOn(const SceneObject& element) const {
    const Rect screen = Rect::Between({0, 0}, Screen::Current().Size());
    for (auto placed = _topFirst.rbegin(); placed != _topFirst.rend(); ++placed) {
        if (!placed->graphic->object.IsWithin(element)) continue;
        const Rect& rect = placed->placement.rect;
        for (const float y : kProbes) {
            for (const float x : kProbes) {
                const Vec2 point = placed->placement.ToScreen(rect.Min() + rect.Size() * Vec2(x, y));
                if (!screen.Contains(point)) continue;
                const TouchTarget target = At(point);
                // A spot whose press and drag both go to others, such as a child with handlers of
                // its own, does not count.
                if (target.press == &element || target.drag == &element) return point;
            }
        }
    }
    return {};
}

std::vector<Ref<SceneObject>> TouchMap::Receivers() const {
    std::vector<Ref<SceneObject>> receivers;
    for (const PlacedGraphic& placed : _topFirst) {
        const TouchTarget target = TargetOf(placed);
        for (const Ref<SceneObject>& receiver : {target.press, target.drag}) {
            // A button's image and its text lead to the same button, which is listed once, at its
            // top-most place.
            if (receiver && std::ranges::count(receivers, receiver) == 0) receivers.push_back(receiver);
        }
    }
    return receivers;
}

}  // namespace engine
