#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A smooth function through keys, level at each key and constant beyond the ends. Without keys it is 0.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// The keys come in order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace engine
