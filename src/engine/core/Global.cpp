/*
 * Holds each value twice: by type index for lookup, and in completion order for teardown.
 */
#include "engine/core/Global.h"

namespace engine {

size_t GlobalStore::NewIndex() {
    static size_t count = 0;
    return count++;
}

void GlobalStore::Adopt(size_t index, Value value) {
    if (index >= _byType.size()) _byType.resize(index + 1);
    _byType[index] = value.get();
    _values.emplace_back(index, std::move(value));
}

void GlobalStore::Clear() {
    while (!_values.empty()) {
        auto [index, value] = std::move(_values.back());
        // Popped before it is destroyed, so values its destructor adopts are cleared by later
        // rounds.
        _values.pop_back();
        value.reset();
        _byType[index] = nullptr;
    }
}

}  // namespace engine
