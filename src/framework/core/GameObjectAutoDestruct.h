#pragma once

#include "framework/core/CancelToken.h"
#include "framework/core/MonoBase.h"

namespace Ostrel {

/// Counts down from each time it is enabled, then destroys or deactivates its object.
class GameObjectAutoDestruct final : public MonoBase {
public:
    /// Seconds.
    float _delay = 0;
    bool _ignoreTimeScale = false;
    bool _deactiveOnly = false;

    Event<SceneObject&> EventDestruct;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task Countdown();

    CancelToken _cancelToken;
};

}  // namespace Ostrel
