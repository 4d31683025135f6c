/*
 * Renders clips to 16-bit samples and uploads each to an OpenAL buffer of its own. `Use` adds an
 * entry on the first request, collects the render once it has finished, and notes the time of the
 * request. `FreeIdle` goes by that time to drop entries. Both, like the destructor, call OpenAL,
 * so its context has to be current.
 */
#include "engine/audio/ClipBuffers.h"

#include <AL/al.h>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Seconds. A clip up to this long is rendered on the spot, so that it is heard without delay.
constexpr float kLongestImmediate = 1;
constexpr double kIdleSeconds = 30;

using Pcm = std::vector<int16_t>;

Pcm RenderPcm(const std::shared_ptr<const AudioClip>& clip) {
    const Samples samples = clip->render();
    Pcm pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(),
                           [](float sample) { return int16_t(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX); });
    return pcm;
}

// A deferred render reports `deferred` rather than `timeout`, so it counts as ready, and `get` in
// `Use` then runs it on the calling thread.
bool IsRendering(const std::future<Pcm>& pending) {
    return pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

ALuint Upload(const Pcm& pcm, int channels) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), kSampleRate);
    return buffer;
}

}  // namespace

ClipBuffers::~ClipBuffers() {
    for (const auto& [clip, entry] : _entries) alDeleteBuffers(1, &entry.buffer);
}

unsigned ClipBuffers::Use(const std::shared_ptr<const AudioClip>& clip) {
    const auto [found, isNew] = _entries.try_emplace(clip);
    Entry& entry = found->second;
    entry.usedAt = Time::RealNow();
    if (isNew) {
        const auto launch = clip->length > kLongestImmediate ? std::launch::async : std::launch::deferred;
        entry.pending = std::async(launch, RenderPcm, clip);
    }
    if (entry.pending.valid() && !IsRendering(entry.pending)) {
        // The future is emptied before `get` can throw. A failed render thus leaves buffer 0 and
        // nothing pending, and is not tried again while the entry lasts.
        Guarded(App::Current(), [&] { entry.buffer = Upload(std::exchange(entry.pending, {}).get(), clip->channels); });
    }
    return entry.buffer;
}

void ClipBuffers::FreeIdle() {
    std::erase_if(_entries, [](const auto& item) {
        const Entry& entry = item.second;
        // Dropping a render that is under way would wait for it.
        if (Time::RealNow() - entry.usedAt < kIdleSeconds || IsRendering(entry.pending)) return false;
        // OpenAL ignores buffer 0, which a failed render leaves.
        alDeleteBuffers(1, &entry.buffer);
        return true;
    });
}

}  // namespace engine
