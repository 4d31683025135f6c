/*
 * Opens an OpenAL device and context and ties them to the app: the voices are updated in each
 * Present phase, and pausing sets the listener's gain to 0. If opening fails, `_mixer` stays null
 * and nothing is hooked up.
 */
#include "engine/audio/AudioOutput.h"

#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Voices.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A context must not be current when it is destroyed, so it is released first.
void DestroyContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

ALCcontext* CreateContext(ALCdevice* device, bool loopback) {
    // The limiter keeps a pile of sounds from clipping.
    std::vector<ALCint> attributes{ALC_FREQUENCY, kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // OpenAL reads the attributes as pairs up to a closing zero.
    attributes.push_back(0);
    return alcCreateContext(device, attributes.data());
}

}  // namespace

// Members are destroyed in reverse order: the voices while the context still exists, then the
// context, and the device last.
class AudioOutput::Mixer {
public:
    bool loopback = false;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&DestroyContext)> context{nullptr, DestroyContext};
    Voices voices;
};

AudioOutput::AudioOutput(Device device) {
    if (alcGetCurrentContext() != nullptr) throw std::logic_error("a sound output is already open");
    auto mixer = std::make_unique<Mixer>();
    mixer->loopback = device == Device::Loopback;
    mixer->device.reset(mixer->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (mixer->device) mixer->context.reset(CreateContext(mixer->device.get(), mixer->loopback));
    // On failure the local mixer closes whatever was opened as it goes out of scope.
    if (!mixer->context || !alcMakeContextCurrent(mixer->context.get())) {
        Log::Warning("No sound device could be opened; the game will be silent.");
        return;
    }
    _mixer = std::move(mixer);
    App::Current().On(Phase::Present).Add(this, [this] { _mixer->voices.Update(); });
    App::Current().eventPause.Add(this, [](bool paused) { alListenerf(AL_GAIN, paused ? 0 : 1); });
}

// Defined here because the header only declares Mixer, and the unique_ptr needs the whole type to
// delete it.
AudioOutput::~AudioOutput() = default;

Samples AudioOutput::Record(double seconds) {
    if (!_mixer || !_mixer->loopback) throw std::logic_error("only an open loopback output can record");
    // Half a second is 22050 frames, or 44100 floats in two channels.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kSampleRate));
    Samples mix(2 * frames);
    alcRenderSamplesSOFT(_mixer->device.get(), mix.data(), frames);
    return mix;
}

}  // namespace engine
