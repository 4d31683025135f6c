#pragma once

#include "engine/core/Global.h"
#include "engine/math/Shapes.h"

namespace engine {

/// What the game is shown on, in pixels from the bottom left. The window keeps it up to date; without one, it is
/// whatever a test or the driver sets.
struct Screen {
    enum class Orientation { AutoRotation, Landscape, Portrait };
    /// Assumed where the platform reports nothing believable.
    static constexpr float kDefaultDpi = 96;

    static Screen& Current() { return Global<Screen>(); }

    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] float Aspect() const { return width > 0 && height > 0 ? Size().x / Size().y : 1; }
    /// Always positive.
    [[nodiscard]] float Dpi() const { return reportedDpi > 0 ? reportedDpi : kDefaultDpi; }
    [[nodiscard]] Rect SafeArea() const { return Rect::Between(insetLow, Size() - insetHigh); }
    [[nodiscard]] Orientation GetOrientation() const {
        return width >= height ? Orientation::Landscape : Orientation::Portrait;
    }

    int width = 1280;
    int height = 720;
    float reportedDpi = 0;
    /// What notches and round corners take from the left and bottom, and from the right and top.
    Vec2 insetLow;
    Vec2 insetHigh;
    bool hasTouch = false;
};

}  // namespace engine
