/*
 * A touch fades the platform out, switches it off and later brings it back. `_tween` holds first
 * the fade and then the wait, which is how touches in between are ignored.
 */
#include "Scripts/Logic/Platform/PlatformFade.h"

namespace Game {

void PlatformFade::OnStart() {
    _renderer = object.GetInChildren<MeshRenderer>();
}

void PlatformFade::OnCollisionEnterCallback(Character& /*character*/) {
    if (!IsWhole()) return;
    const auto show = [this](float share) {
        if (_renderer) _renderer->Fade(this, share);
    };
    _tween = tween::Value(this, 1.0f, 0.0f, _fadeDuration, show);
    _tween.OnComplete(this, [this] { Vanish(); });
}

void PlatformFade::Vanish() {
    object.SetActive(false);
    // Restored while out of sight, so that it comes back opaque.
    if (_renderer) _renderer->Fade(this, 1);
    _tween.Kill();
    _tween = After(this, _appearDelay, [this] { object.SetActive(true); });
}

}  // namespace Game
