/*
 * Plays click sounds, either from the component on the element or from one listener for all
 * buttons.
 */
#include "Scripts/Logic/UI/UIButtonSfx.h"

#include "Scripts/Factory/FactoryAudio.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"

namespace Game {

void UIButtonSfx::SoundOtherButtons(Owner owner) {
    Button::EventAnyPressed().Add(owner, [](Button& button) {
        // Buttons with the component already sound in `OnPointerDown` and would click twice.
        if (!button.object.Get<UIButtonSfx>()) AudioManager::Play(FactoryAudio::sfxUIButtonClick());
    });
}

void UIButtonSfx::OnPointerDown(const PointerEvent& /*event*/) {
    AudioManager::Play(_sfxOverride ? _sfxOverride : FactoryAudio::sfxUIButtonClick());
}

}  // namespace Game
