#pragma once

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

    /// In the order of enabling.
    std::vector<Ref<Canvas>> canvases;
    PointerRouter router;

private:
    void Draw(Overlay& overlay) const;
};

}  // namespace engine
