#pragma once

#include "Scripts/Game.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/MonoBase.h"

namespace Game {

/// Keeps an object and its direct children as faded ghosts that cannot be stood on, or makes them solid in its own
/// material.
class PlatformWall final : public MonoBase {
public:
    void Action();
    void HideObject();

    bool isAction = false;
    Ref<SceneObject> _objectAction;

private:
    void OnStart() override;
    void Apply(bool isSolid) const;

    std::shared_ptr<Material> _materialShow;
    Ref<MeshRenderer> rend;
};

}  // namespace Game
