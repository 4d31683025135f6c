#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {

/// Makes the running app's sources heard for as long as it exists, by reading them at the end of each frame. It is
/// silent while the app is paused. At most one may exist at a time.
class AudioOutput final : public Object {
public:
    enum class Device {
        Speakers,
        Loopback,  ///< mixes only when `Record` asks
    };

    /// When the device cannot be opened it logs a warning, and the game is silent.
    explicit AudioOutput(Device device = Device::Speakers);
    ~AudioOutput() override;

    [[nodiscard]] bool IsOpen() const { return _mixer != nullptr; }
    /// The next stretch of the mix, in two channels. Throws unless this is an open loopback output.
    Samples Record(double seconds);

private:
    class Mixer;
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace engine
