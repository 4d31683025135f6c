/*
 * Moves a component through its hooks by comparing flags: Reconcile works out whether it should
 * run and calls the enable or disable hook only on a change. Destruction and first starts are
 * queued in World.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Global.h"
#include "engine/scene/World.h"

namespace engine {

Component::Component() : object(SceneObject::TakeComponentHost()), transform(object.transform) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) Reconcile();
}

void Component::Destroy() {
    Global<World>()._doomedComponents.emplace_back(this);
}

TaskHandle Component::StartRoutine(Task routine) {
    if (!object.IsActive()) return {};
    return RunTask(this, std::move(routine), object._whileActive.Token());
}

std::string Component::DebugName() const {
    return fmt::format("{} on {}", Object::DebugName(), object.DebugName());
}

void Component::Reconcile() {
    if (!_created) {
        if (_dying || !object.IsActive()) return;
        _created = true;
        // Pairs compare the execution order first, so the running count only breaks ties.
        _rank = {ExecutionOrder(), ++Global<World>()._componentsCreated};
        Guarded(this, [this] { OnCreate(); });
    }
    const bool shouldRun = _enabled && !_dying && object.IsActive();
    if (shouldRun == _running) return;
    // Set before the hook, so that a hook calling SetEnabled re-enters with the new state.
    _running = shouldRun;
    if (shouldRun && !_started) Global<World>()._toStart.emplace_back(this);
    Guarded(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace engine
