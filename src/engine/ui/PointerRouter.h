#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Turns each frame's touches, bound keys and wheel into calls of the elements' handlers.
class PointerRouter {
public:
    void Update();

    /// The component that is taking typed text, if any; bound keys rest meanwhile.
    Ref<Component> keyboardOwner;

private:
    /// An element and the handlers that it had when the pointer went down, which are the ones to hear of the end.
    template <class Handler>
    struct Grip {
        static Grip On(const Ref<SceneObject>& element);
        [[nodiscard]] bool IsLost() const { return !element || !element->IsActive(); }
        void Send(void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) const;

        Ref<SceneObject> element;
        std::vector<Ref<Handler>> handlers;
    };

    struct Contact {
        PointerEvent event;
        std::optional<Key> key;
        Grip<PointerHandler> press;
        Grip<DragHandler> drag;
        bool inside = true;
        bool dragging = false;
        bool over = false;
    };

    void BeginTouch(const Touch& touch);
    void BeginKey(Key key);
    void Begin(Contact contact);
    static void FollowTouch(Contact& contact);
    void FollowKey(Contact& contact) const;
    static void Move(Contact& contact, Vec2 position);
    static void End(Contact& contact, bool mayClick);
    static void EndPress(Contact& contact, bool mayClick);
    static void EndDrag(Contact& contact);

    std::vector<Contact> _contacts;
};

}  // namespace engine
