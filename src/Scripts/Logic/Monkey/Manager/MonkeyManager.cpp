/*
 * Describes each mood as three numbers and leaves the change to `FadeTo`, while the fog's colour
 * and switch are written directly. Moods may follow one another at any moment, even in the middle
 * of a fade, since a new one takes over from the values reached so far.
 */
#include "Scripts/Logic/Monkey/Manager/MonkeyManager.h"

#include "Scripts/Logic/Camera/CameraManager.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace Game {

void MonkeyManager::EnterRoom0() {
    Environment::Current().fogColor = kBlack;
    FadeTo({.fieldOfView = 50, .lightIntensity = 1, .fogDensity = 0.007f});
}

void MonkeyManager::EnterRoom1() {
    Environment::Current().fogColor = kBlack;
    FadeTo({.fieldOfView = 50, .lightIntensity = 0.1f, .fogDensity = 0.05f});
}

void MonkeyManager::EnterRoom4() {
    Environment::Current().fog = true;
    Environment::Current().fogColor = kBlack;
    FadeTo({.fieldOfView = 40, .lightIntensity = 0.1f, .fogDensity = 0.05f});
}

void MonkeyManager::ExitRoom4() {
    FadeTo({.fieldOfView = 50, .lightIntensity = 1, .fogDensity = 0.005f});
}

void MonkeyManager::SetUpIndexRoom() {
    // Three entries get 0, 1 and 2, whatever they held before.
    for (int i = 0; ConfigCam & config : camConfigs) config.indRoom = i++;
}

void MonkeyManager::FadeTo(const Mood& mood) {
    constexpr float kSeconds = 2;
    if (const auto rig = CameraManager::FreeLook()) rig->fieldOfView = mood.fieldOfView;
    // Two fades on one field would write against each other when a room is left within two
    // seconds.
    _lightFade.Kill();
    _fogFade.Kill();
    if (globalLight) _lightFade = tween::Field(*globalLight, &Light::intensity, mood.lightIntensity, kSeconds);
    _fogFade = tween::Field(Environment::Current(), &Atmosphere::fogDensity, mood.fogDensity, kSeconds);
}

}  // namespace Game
