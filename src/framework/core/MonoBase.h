#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// A component whose ticks are relayed by `MonoCallback`, ahead of the ordinary components' updates. An override of
/// `OnStart`, `OnEnable` or `OnDisable` must call the base.
class MonoBase : public Component {
public:
    [[nodiscard]] Transform& TransformCached() const { return transform; }
    [[nodiscard]] SceneObject& GameObjectCached() const { return object; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}

private:
    void RegisterTick();
    void UnregisterTick();

    bool _isStarted = false;
};

}  // namespace Ostrel
