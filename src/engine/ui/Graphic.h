#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Brush;

/// Something that fills an element's rectangle; one to an object. A plain `Graphic` is an invisible touch area.
class Graphic : public Widget {
public:
    /// Called only when a frame is drawn.
    virtual void Draw(Brush& /*brush*/) {}
    /// Whether it hides what lies behind it, so that words standing in the world keep out of its way.
    [[nodiscard]] virtual bool Covers() const { return false; }

    Color color = kWhite;
    /// Whether it stops touches, which then go to the nearest handler on its object or above.
    bool raycastTarget = true;
};

}  // namespace engine
