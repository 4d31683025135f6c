#pragma once

#include "Scripts/Game.h"

namespace Game {

/// The component nearest to `point`, the earliest among equals; none of an empty list.
template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& components, Vec3 point) {
    const auto distance = [point](const Ref<T>& component) {
        return SqrLength(component->transform.Position() - point);
    };
    return components.empty() ? Ref<T>() : *std::ranges::min_element(components, {}, distance);
}

}  // namespace Game
