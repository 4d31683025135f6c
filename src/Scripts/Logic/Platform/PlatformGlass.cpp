/*
 * Adopts a pane found among its children, and creates one from the prefab if there is none or it
 * is broken.
 */
#include "Scripts/Logic/Platform/PlatformGlass.h"

#include "Scripts/Logic/Platform/PlatformBreakable.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {

void PlatformGlass::OnStart() {
    _current = object.GetInChildren<PlatformBreakable>();
    GenerateBreakable();
}

void PlatformGlass::GenerateBreakable() {
    if (_current && _current->isBroken) {
        _current->object.Destroy();
        _current = {};
    }
    if (!_current) _current = Create<PlatformBreakable>(_prefab, object);
    _current->transform.SetLocalScale(kOne);
    // Applied to a kept pane too, so a changed `_isBreakable` takes effect at the next call.
    _current->object.Get<BoxCollider>()->SetTrigger(_isBreakable);
}

}  // namespace Game
