#pragma once

#include "Scripts/Game.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Game {

/// Keeps a touch on its element from shooting a web. It does nothing outside the spider course.
class UIPointerClickCheck final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { Mark(true); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Mark(false); }

private:
    static void Mark(bool isDown);
};

}  // namespace Game
