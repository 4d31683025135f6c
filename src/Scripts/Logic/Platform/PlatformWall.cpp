#include "Scripts/Logic/Platform/PlatformWall.h"

#include "engine/physics/Collider.h"

namespace Game {

void PlatformWall::OnStart() {
    constexpr float kGhostAlpha = 0.2f;
    MonoBase::OnStart();
    rend = object.Get<MeshRenderer>();
    _materialShow = rend->OwnMaterial();
    _materialHide = Material::Make({.color = kWhite.WithAlpha(kGhostAlpha), .blend = Blend::Alpha});
    HideObject();
}

void PlatformWall::Action() {
    if (!_objectAction || !_materialShow) return;
    _materialShow->shader = Shader::Lit;
    _materialShow->blend = Blend::Opaque;
    Apply(_materialShow, true);
}

void PlatformWall::HideObject() {
    if (_objectAction) Apply(_materialHide, false);
}

void PlatformWall::Apply(const std::shared_ptr<Material>& material, bool isSolid) const {
    std::vector<Ref<SceneObject>> parts = _objectAction->Children();
    parts.push_back(_objectAction);
    for (const Ref<SceneObject>& part : parts) {
        if (const auto renderer = part->Get<MeshRenderer>()) renderer->SetMaterial(material);
        if (const auto collider = part->Get<Collider>()) collider->SetEnabled(isSolid);
    }
}

}  // namespace Game
