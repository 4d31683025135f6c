#include "framework/core/MonoBase.h"

#include "framework/core/MonoCallback.h"

namespace Ostrel {

void MonoBase::OnEnable() {
    if (_isStarted) RegisterTick();
}

void MonoBase::OnDisable() {
    if (!MonoCallback::IsDestroyed()) UnregisterTick();
}

void MonoBase::OnStart() {
    _isStarted = true;
    // An override may have switched the component off before calling this; enabling it will register it.
    if (IsRunning()) RegisterTick();
}

void MonoBase::RegisterTick() {
    const Ref<MonoCallback> hub = MonoCallback::SafeInstance();
    if (!hub) return;  // the app is ending
    hub->EventUpdate.Add(this, &MonoBase::Tick);
    hub->EventLateUpdate.Add(this, &MonoBase::LateTick);
    hub->EventFixedUpdate.Add(this, &MonoBase::FixedTick);
}

void MonoBase::UnregisterTick() {
    if (!MonoCallback::HasInstance()) return;
    const Ref<MonoCallback> hub = MonoCallback::Instance();
    hub->EventUpdate.Remove(this, &MonoBase::Tick);
    hub->EventLateUpdate.Remove(this, &MonoBase::LateTick);
    hub->EventFixedUpdate.Remove(this, &MonoBase::FixedTick);
}

}  // namespace Ostrel
