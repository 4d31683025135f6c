#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// What kind of thing an object is to queries, collisions and cameras.
enum class Layer : uint8_t { Default, Ground, Ladder, Wall, Character, Fish, Debris, Trigger, UI, Count };

/// Throws for a name that is no layer's.
Layer LayerByName(std::string_view name);

/// A set of layers: `LayerMask{Layer::Ground, Layer::Default}`.
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1U << static_cast<unsigned>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= LayerMask(layer).bits;
    }
    static constexpr LayerMask All() { return FromBits(~0U); }

    [[nodiscard]] constexpr bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    [[nodiscard]] constexpr LayerMask With(LayerMask other) const { return FromBits(bits | other.bits); }
    [[nodiscard]] constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }

    uint32_t bits = 0;

private:
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
};

}  // namespace engine
