#pragma once

#include "Scripts/Logic/Platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace Game {

/// Fades away once it is touched, and comes back.
class PlatformFade final : public Platform {
public:
    void OnCollisionEnterCallback(Character& character) override;
    /// Neither fading nor gone.
    [[nodiscard]] bool IsWhole() const { return !_tween.IsActive(); }

    /// Seconds of game time.
    float _fadeDuration = 0.75f;
    float _appearDelay = 2;

private:
    void OnStart() override;
    void OnDestroy() override { _tween.Kill(); }
    void Vanish();

    Ref<MeshRenderer> _renderer;
    Tween _tween;
};

}  // namespace Game
