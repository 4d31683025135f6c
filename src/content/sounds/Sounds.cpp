/*
 * Turns the effect and tune tables into entries in Resources. Each sound gets two entries under
 * one path: a factory that synthesises the AudioClip, and one that makes an AudioConfig and loads
 * that clip into it. Effects and tunes differ only in their settings and in how the recipe is
 * made.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/SoundTables.h"
#include "engine/core/Resources.h"

namespace content {
namespace {

using engine::AudioClip;
using Ostrel::AudioConfig;
namespace Resources = engine::Resources;

void Register(const std::string& path, const AudioConfig& settings, std::function<engine::Recipe()> recipe) {
    Resources::Register<AudioClip>(path, [recipe = std::move(recipe)] { return Synthesise(recipe()); });
    Resources::Register<AudioConfig>(path, [path, settings] {
        AudioConfig config = settings;
        // The same path serves both entries, because the requested type tells them apart.
        config.Clip = Resources::Load<AudioClip>(path);
        return config;
    });
}

void RegisterEffect(const Effect& effect) {
    // A spread of 0.06 gives a pitch range of 0.94 to 1.06. A range of zero makes the sound 2D.
    const AudioConfig settings{.VolumeScale = effect.volume,
                               .Is3D = effect.range.y > 0,
                               .Distance = effect.range,
                               .PitchVariation = effect.pitchSpread > 0,
                               .PitchVariationRange = {1 - effect.pitchSpread, 1 + effect.pitchSpread}};
    // The recipe is copied into the factory, since `effect` belongs to a temporary list that is
    // gone once RegisterSounds returns.
    Register("Sounds/" + effect.name, settings, [recipe = effect.recipe] { return recipe; });
}

void RegisterTune(const Tune& tune) {
    Register("Music/" + tune.name, {.Type = Ostrel::AudioType::Music, .VolumeScale = tune.volume}, [tune] {
        engine::Recipe recipe = Compose(tune.song);
        recipe.stereo = true;
        recipe.echo = tune.echo;
        // One beat, so that the echo falls in time whether or not the tune swings.
        recipe.echoSeconds = 60 / tune.song.beatsPerMinute;
        return recipe;
    });
}

}  // namespace

void RegisterSounds() {
    for (const Effect& effect : Effects()) RegisterEffect(effect);
    for (const Tune& tune : Tunes()) RegisterTune(tune);
}

std::shared_ptr<AudioConfig> Sound(std::string_view name) {
    return Resources::Load<AudioConfig>(name);
}

}  // namespace content
