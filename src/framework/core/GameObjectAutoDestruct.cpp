#include "framework/core/GameObjectAutoDestruct.h"

namespace Ostrel {

void GameObjectAutoDestruct::OnEnable() {
    MonoBase::OnEnable();
    _cancelToken.Cancel();
    RunTask(this, Countdown(), _cancelToken.Token());
}

void GameObjectAutoDestruct::OnDisable() {
    MonoBase::OnDisable();
    _cancelToken.Cancel();
}

Task GameObjectAutoDestruct::Countdown() {
    const auto wait = _ignoreTimeScale ? RealSeconds : Seconds;
    co_await wait(_delay);
    if (_deactiveOnly) {
        object.SetActive(false);
    } else {
        object.Destroy();
    }
    EventDestruct.Raise(object);
}

}  // namespace Ostrel
