#pragma once

#include "ZorvikSdk/Instance.h"
#include "ZorvikSdk/Scene/PopupBase.h"

namespace Zorvik {

/// Covers the game with a spinner while the device is offline, if the remote configuration asks for that.
class PopupNoInternet final : public PopupBase {
public:
    static Ref<PopupNoInternet> INSTANCE() { return InstanceOf<PopupNoInternet>(); }
    static void ForceCheck();

    void Show() override;
    void Hide() override;

    /// Seconds of real time.
    float checkInterval = 1;
    Ref<SceneObject> loading;
    /// Degrees a second, clockwise.
    float rotateSpeed = 180;
    bool rotateUseUnscaledTime = true;

private:
    void OnCreate() override { ClaimInstance(*this); }
    void OnEnable() override;
    void OnDisable() override;

    void Evaluate();
    Task Monitor();
    Task Spin();

    bool _lastOffline = false;
    TaskHandle _monitorRoutine, _spinRoutine;
};

}  // namespace Zorvik
