#pragma once

#include <functional>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

/// From -1 to 1 at `kSampleRate`; two channels are interleaved, left first.
using Samples = std::vector<float>;

/// A sound of known length that holds no samples, only the way to make them: a run without a sound device never does.
struct AudioClip {
    float length = 0;  ///< seconds
    /// May be called on any thread, and more than once.
    std::function<Samples()> render;
    /// 1 or 2. Only a one-channel clip is heard from a direction.
    int channels = 1;
};

}  // namespace engine
