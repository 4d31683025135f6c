/*
 * Resolves two shared sounds by name while the asset is read, so a wrong name throws at that point
 * and not when the sound is first played.
 */
#pragma once

#include "Scripts/Factory/Factory.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

/// Sounds that belong to no one scene.
struct FactoryAudio : Factory<FactoryAudio> {
    static constexpr std::string_view kLookupName = "FactoryAudio";
    static FactoryAudio Read(const JsonAsset& json) {
        // The empty braces stand for the Factory base; the sounds must follow in the order of the
        // fields.
        return {{}, NamedResource<AudioConfig>(json["sfxUIButtonClick"]), NamedResource<AudioConfig>(json["sfxBoom"])};
    }

    static const std::shared_ptr<AudioConfig>& sfxUIButtonClick() { return Asset()._sfxUIButtonClick; }
    static const std::shared_ptr<AudioConfig>& sfxBoom() { return Asset()._sfxBoom; }

    std::shared_ptr<AudioConfig> _sfxUIButtonClick;
    std::shared_ptr<AudioConfig> _sfxBoom;
};

}  // namespace Game
