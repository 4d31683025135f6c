#pragma once

#include "Scripts/Game.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/MonoBase.h"

namespace Game {

/// Keeps an object and its direct children as ghosts that cannot be stood on, or makes them solid in its own material.
class PlatformWall final : public MonoBase {
public:
    void Action();
    void HideObject();

    bool isAction = false;
    Ref<SceneObject> _objectAction;

private:
    void OnStart() override;
    void Apply(const std::shared_ptr<Material>& material, bool isSolid) const;

    std::shared_ptr<Material> _materialHide;
    std::shared_ptr<Material> _materialShow;
    Ref<MeshRenderer> rend;
};

}  // namespace Game
