#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The sound device's copies of the clips in use. It must not outlive the device's context.
class ClipBuffers {
public:
    ClipBuffers() = default;
    ClipBuffers(const ClipBuffers&) = delete;
    ClipBuffers& operator=(const ClipBuffers&) = delete;
    ~ClipBuffers();

    /// The clip's buffer, which is kept for as long as it is asked for. A long clip is rendered on another thread,
    /// and this gives 0 until that is done. So it does for a clip that failed to render, which is logged once.
    unsigned Use(const std::shared_ptr<const AudioClip>& clip);
    /// Frees the buffers that have not been asked for in a while.
    void FreeIdle();

private:
    struct Entry {
        std::future<std::vector<int16_t>> pending;
        unsigned buffer = 0;
        double usedAt = 0;
    };

    std::map<std::shared_ptr<const AudioClip>, Entry> _entries;
};

}  // namespace engine
