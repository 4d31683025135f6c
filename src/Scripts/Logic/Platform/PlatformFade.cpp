#include "Scripts/Logic/Platform/PlatformFade.h"

namespace Game {

void PlatformFade::OnStart() {
    _renderer = object.GetInChildren<MeshRenderer>();
    if (_renderer) _materialOrigin = _renderer->SharedMaterial();
}

void PlatformFade::OnCollisionEnterCallback(Character& /*character*/) {
    if (!IsWhole()) return;
    const auto fading = Material::Make(_materialOrigin ? *_materialOrigin : Material());
    if (_renderer) _renderer->SetMaterial(fading);
    const auto show = [fading](Color color) { fading->color = color; };
    _tween = tween::Value(this, fading->color, fading->color.WithAlpha(0), _fadeDuration, show);
    _tween.OnComplete(this, [this] { Vanish(); });
}

void PlatformFade::Vanish() {
    object.SetActive(false);
    if (_renderer) _renderer->SetMaterial(_materialOrigin);
    _tween.Kill();
    _tween = After(this, _appearDelay, [this] { object.SetActive(true); });
}

}  // namespace Game
