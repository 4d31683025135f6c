#pragma once

#include <memory>

#include "engine/ui/Art.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

/// Shows `sprite` (in nine slices when it has a border) or, without one, `art`, multiplied by its colour.
class Image final : public Graphic {
public:
    enum class Fill {
        Horizontal,  ///< from the left
        Vertical,    ///< from the bottom
        Radial,      ///< clockwise from the top
    };

    void Draw(Brush& brush) override;
    /// All but a soft light, or an image with nothing to show.
    [[nodiscard]] bool Covers() const override;

    std::shared_ptr<const Sprite> sprite;
    Art art;
    /// Fits the sprite inside the rectangle in place of stretching it.
    bool preserveAspect = false;
    Fill fill = Fill::Horizontal;
    /// How much is shown, 0 to 1.
    float fillAmount = 1;
};

}  // namespace engine
