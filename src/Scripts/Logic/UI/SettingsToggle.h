#pragma once

#include "Scripts/Game.h"

namespace engine {
class Button;
}  // namespace engine

namespace Game {

/// A switch for one stored setting.
class SettingsToggle final : public Component {
public:
    enum class Type { Music, Sound, Vibration };

    [[nodiscard]] bool isOn() const;

    Ref<Button> btn;
    Ref<SceneObject> _objOn;
    Ref<SceneObject> _objOff;
    Type _type = Type::Music;

private:
    void OnCreate() override;
    void SetOn(bool on) const;
    void RefreshView() const;
};

}  // namespace Game
