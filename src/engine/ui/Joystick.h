#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The on-screen stick: its rectangle is the base. While no finger holds it, and nothing covers it, WASD and the arrow
/// keys steer it.
class Joystick final : public Widget, public PointerHandler, public DragHandler {
public:
    /// No longer than 1; zero at rest.
    [[nodiscard]] Vec2 Direction() const { return _direction; }
    [[nodiscard]] float Horizontal() const { return _direction.x; }
    [[nodiscard]] float Vertical() const { return _direction.y; }
    /// Where a finger that went down on the stick must be, in pixels, to give `direction`.
    [[nodiscard]] Vec2 ScreenPointFor(Vec2 direction) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    [[nodiscard]] int ExecutionOrder() const override { return kBeforeGameplay; }

    Ref<RectTransform> knob;
    /// How far the knob travels, in canvas units.
    float reach = 64;

private:
    static constexpr int kBeforeGameplay = -1000;

    void OnUpdate() override;
    void OnDisable() override { Point({0, 0}); }
    void Point(Vec2 direction);

    Vec2 _direction{0};
    std::optional<int> _finger;
};

}  // namespace engine
