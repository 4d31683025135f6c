/*
 * Passes reads and writes of a stored int or float straight to the preference store, with the type
 * choosing the call at compile time.
 */
#include "Scripts/Data/StoredValue.h"

#include <type_traits>

#include "engine/storage/Prefs.h"

namespace Game {

template <class T>
T StoredValue<T>::Get() const {
    if constexpr (std::is_same_v<T, int>) {
        return engine::Prefs::GetInt(key, fallback);
    } else {
        return engine::Prefs::GetFloat(key, fallback);
    }
}

template <class T>
void StoredValue<T>::Set(T value) const {
    if constexpr (std::is_same_v<T, int>) {
        engine::Prefs::SetInt(key, value);
    } else {
        engine::Prefs::SetFloat(key, value);
    }
    // Runs even when the value equals the one stored before.
    if (stored != nullptr) stored(value);
}

// The members are defined in this file, so another type would fail to link without its own line
// here.
template struct StoredValue<int>;
template struct StoredValue<float>;

}  // namespace Game
