#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// The numbers behind `Time`, advanced by the frame loop.
struct Timeline {
    /// Begins a frame that comes `seconds` of real time after the last.
    void Advance(double seconds);
    /// Takes one physics step off the game time not yet simulated; false when less than a step is left.
    bool TakeStep();

    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double sceneLoadedAt = 0;
    double unsimulated = 0;
    uint64_t frame = 0;
    bool inStep = false;
    std::vector<Owner> holders;
};

}  // namespace engine
