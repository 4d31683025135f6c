#pragma once

#include "ZorvikSdk/Instance.h"

namespace Zorvik {

/// The ads-break screen, which warns of an interstitial.
class AdsLoading final : public Component {
public:
    static Ref<AdsLoading> INSTANCE() { return InstanceOf<AdsLoading>(); }

    /// Replaces a break that is under way, whose completion is dropped.
    void Show(Callback<> actionComplete);

    /// Seconds of game time.
    float displayDuration = 2;
    Ref<SceneObject> fullRect;
    Ref<SceneObject> smallRect;

private:
    void OnCreate() override { ClaimInstance(*this); }
    Task HideLater(Callback<> actionComplete);

    TaskHandle _delayRoutine;
};

}  // namespace Zorvik
