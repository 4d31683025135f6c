/*
 * Passes the begin, move and end of a drag to whoever subscribes, without keeping any state.
 */
#pragma once

#include "Scripts/Game.h"
#include "engine/ui/Pointer.h"

namespace Game {

/// Relays the drags on its element as events.
class UIPointerDrag final : public Component, public DragHandler {
public:
    void OnDragBegin(const PointerEvent& event) override { eventDragBegin.Raise(event); }
    void OnDrag(const PointerEvent& event) override { eventDrag.Raise(event); }
    void OnDragEnd(const PointerEvent& event) override { eventDragEnd.Raise(event); }

    // The pointer data comes by reference; a listener that needs it later should copy it.
    Event<const PointerEvent&> eventDragBegin;
    Event<const PointerEvent&> eventDrag;
    Event<const PointerEvent&> eventDragEnd;
};

}  // namespace Game
