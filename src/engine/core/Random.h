#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Math.h"

namespace engine {

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// From `low` up to but not including `high`; `low` when there is nothing between.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

/// The app's shared generator, for gameplay. Whatever is only seen or heard uses a generator of its own, so that a
/// run does not depend on whether it is drawn.
namespace Random {

RandomGenerator& Shared();

inline int Range(int low, int high) {
    return Shared().Range(low, high);
}
inline float Range(float low, float high) {
    return Shared().Range(low, high);
}
inline float Value() {
    return Shared().Value();
}

/// Fills `bytes` from the operating system's cryptographic source.
void SecureBytes(std::span<uint8_t> bytes);
uint64_t SecureSeed();

}  // namespace Random
}  // namespace engine
