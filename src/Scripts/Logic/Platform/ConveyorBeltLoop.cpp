/*
 * Shifts the texture offset of the renderer's own material every frame, and sets it to zero when
 * disabled.
 */
#include "Scripts/Logic/Platform/ConveyorBeltLoop.h"

#include "engine/core/Time.h"

namespace Game {

void ConveyorBeltLoop::OnEnable() {
    _renderer = object.Get<MeshRenderer>();
    _mat = _renderer ? _renderer->OwnMaterial() : nullptr;
    if (_mat && _mat->mainTexture) _offset = _mat->mainTextureOffset;
}

void ConveyorBeltLoop::OnUpdate() {
    if (!_mat) return;
    // Lowering the offset moves the picture towards higher v, at the same pace at any frame rate.
    _offset.y -= speed * Time::Delta();
    _mat->mainTextureOffset = _offset;
}

void ConveyorBeltLoop::OnDisable() {
    if (_mat) _mat->mainTextureOffset = {0, 0};
}

}  // namespace Game
