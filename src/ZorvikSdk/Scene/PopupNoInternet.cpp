#include "ZorvikSdk/Scene/PopupNoInternet.h"

#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace Zorvik {
namespace {

constexpr float kShortestCheckInterval = 0.5f;

}  // namespace

void PopupNoInternet::ForceCheck() {
    if (INSTANCE()) INSTANCE()->Evaluate();
}

void PopupNoInternet::Show() {
    if (!RemoteConfig::CONFIG().checkNoInternetEnable) return;
    _spinRoutine.Stop();
    _spinRoutine = StartRoutine(Spin());
    PopupBase::Show();
}

void PopupNoInternet::Hide() {
    _spinRoutine.Stop();
    PopupBase::Hide();
}

void PopupNoInternet::OnEnable() {
    _monitorRoutine = StartRoutine(Monitor());
}

void PopupNoInternet::OnDisable() {
    _monitorRoutine.Stop();
    _spinRoutine.Stop();
}

void PopupNoInternet::Evaluate() {
    const bool offline = !Device::Current().IsOnline();
    if (offline != std::exchange(_lastOffline, offline)) offline ? Show() : Hide();
}

Task PopupNoInternet::Monitor() {
    co_await NextFrame();
    while (true) {
        Evaluate();
        co_await RealSeconds(std::max(kShortestCheckInterval, checkInterval));
    }
}

Task PopupNoInternet::Spin() {
    while (loading) {
        const float degrees = -rotateSpeed * (rotateUseUnscaledTime ? Time::RealDelta() : Time::Delta());
        loading->transform.SetLocalRotation(loading->transform.LocalRotation() * Euler(0, 0, degrees));
        co_await NextFrame();
    }
}

}  // namespace Zorvik
