#pragma once

#include "Scripts/Logic/Platform/Platform.h"
#include "engine/tween/Tween.h"

namespace Ostrel {
class AnimationSequence;
}

namespace Game {

/// A pressure button that switches an object, or sets an animation going, and resets itself.
class PlatformAction final : public Platform {
public:
    void OnTriggerEnterCallback(Character& character) override;
    void ResetPlatform();
    [[nodiscard]] bool IsPressed() const { return _isAction; }

    /// Enables `_sequence` instead of switching `_hideObj`.
    bool _isRotate = false;
    Ref<AnimationSequence> _sequence;
    Ref<SceneObject> _hideObj;
    Ref<Transform> _buttonModel;
    /// Whether `_hideObj` is active at rest.
    bool _isObjectHide = false;
    /// Seconds of real time from the press to the reset.
    float timeDelay = 9;

private:
    void OnStart() override;

    bool _isAction = false;
    float _yOriginButotn = 0;
    Vec3 _posOriginRotate = kZero;
    Quat _rotOriginRotate = kNoRotation;
    Tween _sinking;
};

}  // namespace Game
