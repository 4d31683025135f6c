#pragma once

#include "Scripts/Logic/Platform/Platform.h"
#include "framework/core/MonoBase.h"

namespace engine {
class Label;
}

namespace Game {

/// Turns a rope about its own x axis. Its speed is in degrees a frame, so it follows the frame rate.
class JumpRope final : public MonoBase {
public:
    void SetSpeedIncrease() { ChangeSpeed(1); }
    void SetSpeedReduce() { ChangeSpeed(-1); }
    void SetSpeedNormal() { _speedCurrent = _speedDefault; }
    [[nodiscard]] float Speed() const { return _speedCurrent; }

    Ref<Transform> _rope;
    Ref<Label> _speedTxt;
    float _speedDefault = 1;

private:
    void OnStart() override;
    void Tick() override;
    void ChangeSpeed(float by);

    float _speedCurrent = 0;
};

/// A floor button that makes the `JumpRope` above it one step faster or slower.
class PlatformButtonJumpRope final : public Platform {
public:
    void OnTriggerEnterCallback(Character& character) override;
    void OnTriggerExitCallback(Character& character) override;

    bool _isIncrease = false;
    Ref<Transform> _btn;
    Ref<JumpRope> jumpRope;

private:
    void OnStart() override;

    /// The cap's height at rest.
    float _y = 0;
};

}  // namespace Game
