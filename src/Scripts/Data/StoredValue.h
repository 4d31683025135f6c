#pragma once

#include <string_view>

namespace Game {

/// An int or float of the preference store, read and written straight through.
template <class T>
struct StoredValue {
    [[nodiscard]] T Get() const;
    void Set(T value) const;

    std::string_view key;
    T fallback;
    /// Runs after every write.
    void (*stored)(T value) = nullptr;
};

using StoredInt = StoredValue<int>;
using StoredFloat = StoredValue<float>;

}  // namespace Game
