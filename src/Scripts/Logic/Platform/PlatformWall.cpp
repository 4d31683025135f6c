/*
 * Shows the object as a ghost from the start until `Action` makes it solid. The solid material
 * comes from this object's own renderer, so `Action` does nothing before `OnStart` has fetched it.
 */
#include "Scripts/Logic/Platform/PlatformWall.h"

#include "engine/physics/Collider.h"

namespace Game {

void PlatformWall::OnStart() {
    MonoBase::OnStart();
    rend = object.Get<MeshRenderer>();
    _materialShow = rend->OwnMaterial();
    HideObject();
}

void PlatformWall::Action() {
    if (!_objectAction || !_materialShow) return;
    _materialShow->shader = Shader::Lit;
    _materialShow->blend = Blend::Opaque;
    Apply(true);
}

void PlatformWall::HideObject() {
    if (_objectAction) Apply(false);
}

void PlatformWall::Apply(bool isSolid) const {
    // A ghost is the object faded, so that whatever looks through the scene knows it for faded.
    constexpr float kGhostOpacity = 0.2f;
    // Only direct children are covered; the object itself is added after them.
    std::vector<Ref<SceneObject>> parts = _objectAction->Children();
    parts.push_back(_objectAction);
    for (const Ref<SceneObject>& part : parts) {
        if (const auto renderer = part->Get<MeshRenderer>()) {
            // Hiding does not swap materials back: a part that was once solid keeps this one and
            // is only faded.
            if (isSolid) renderer->SetMaterial(_materialShow);
            renderer->Fade(this, isSolid ? 1 : kGhostOpacity);
        }
        if (const auto collider = part->Get<Collider>()) collider->SetEnabled(isSolid);
    }
}

}  // namespace Game
