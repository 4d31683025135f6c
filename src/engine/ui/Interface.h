#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Global.h"
#include "engine/ui/Placement.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Overlay;

/// The running canvases and their place in the frame; one to an app, as a `Global`.
class Interface final : public Object {
public:
    Interface();

    /// The graphics of all screen canvases, in drawing order.
    [[nodiscard]] std::vector<PlacedGraphic> ScreenGraphics(PlacedFor purpose) const;
    /// Where, in pixels, the screen canvases show something over the world this frame: each control, bar, card and
    /// advert, at its resting size. Touch areas, soft lights and backdrops as big as a third of the screen are left
    /// out: a popup's dimmer, the loader's fade.
    [[nodiscard]] const std::vector<Rect>& Cover() const;

    /// In the order of enabling.
    std::vector<Ref<Canvas>> canvases;
    PointerRouter router;

private:
    void Draw(Overlay& overlay) const;

    mutable std::vector<Rect> _cover;
    mutable uint64_t _coverFrame = ~uint64_t{0};
    mutable Vec2 _coverScreen{0};
};

/// The shortest move of `box` that takes it `margin` clear of every rectangle of `taken` and wholly into `screen`, by
/// no more than `reach` along either axis; none when there is no such move.
std::optional<Vec2> MoveClear(const Rect& box, std::span<const Rect> taken, float margin, Vec2 reach,
                              const Rect& screen);

}  // namespace engine
