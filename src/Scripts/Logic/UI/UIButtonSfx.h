#pragma once

#include "Scripts/Game.h"
#include "engine/ui/Pointer.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

/// Sounds when its element is pressed.
class UIButtonSfx final : public Component, public PointerHandler {
public:
    /// While `owner` lives, every audible button without one of these makes the usual click.
    static void SoundOtherButtons(Owner owner);

    void OnPointerDown(const PointerEvent& event) override;

    /// In place of the usual click.
    std::shared_ptr<AudioConfig> _sfxOverride;
};

}  // namespace Game
