/*
 * Flips a stored setting at a click and redraws from the stored value, so the view cannot drift
 * from it. Music and sound also update the live volume.
 */
#include "Scripts/Logic/UI/SettingsToggle.h"

#include "Scripts/Data/DataManager.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"

namespace Game {
namespace {

const StoredFloat& StoredVolume(SettingsToggle::Type type) {
    return type == SettingsToggle::Type::Music ? DataManager::musicVolume : DataManager::soundVolume;
}

}  // namespace

void SettingsToggle::OnCreate() {
    btn->eventClick.Add(this, [this] {
        SetOn(!isOn());
        RefreshView();
    });
    RefreshView();
}

bool SettingsToggle::isOn() const {
    // Volumes count as on at any level above 0: a stored 0.4 is on, and a click makes it 0.
    return _type == Type::Vibration ? DataManager::vibrationVolume.Get() == 1 : StoredVolume(_type).Get() > 0;
}

void SettingsToggle::SetOn(bool on) const {
    if (_type == Type::Vibration) {
        DataManager::vibrationVolume.Set(on ? 1 : 0);
        // Vibration has no live volume to update.
        return;
    }
    StoredVolume(_type).Set(on ? 1 : 0);
    LValue<float>& volume = _type == Type::Music ? AudioManager::VolumeMusic() : AudioManager::VolumeSound();
    volume.SetValue(StoredVolume(_type).Get());
}

void SettingsToggle::RefreshView() const {
    _objOn->SetActive(isOn());
    _objOff->SetActive(!isOn());
}

}  // namespace Game
