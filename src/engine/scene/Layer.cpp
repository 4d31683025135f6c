/*
 * Maps a layer's name to its enum value by its place in a table, which must follow the enum's
 * order: "Wall" sits at index 3 and so gives Layer::Wall. An unknown name throws.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {

Layer LayerByName(std::string_view name) {
    constexpr std::string_view kNames[] = {"Default", "Ground", "Ladder",  "Wall", "Character",
                                           "Fish",    "Debris", "Trigger", "UI"};
    static_assert(std::size(kNames) == static_cast<size_t>(Layer::Count));
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) throw std::invalid_argument(fmt::format("there is no layer \"{}\"", name));
    return static_cast<Layer>(found - std::begin(kNames));
}

}  // namespace engine
