#pragma once

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

namespace engine {

class SceneObject;
class Transform;

/// A piece of behaviour on a scene object, made by `SceneObject::Add`. Include "engine/scene/SceneObject.h" to use it.
///
/// Its hooks run as: created (when the object first becomes active), enabled, started (before its first frame),
/// disabled, destroyed. An exception from a hook is logged and the frame goes on.
class Component : public Object {
public:
    Component();

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: between `OnEnable` and `OnDisable`.
    [[nodiscard]] bool IsRunning() const { return _running; }
    /// Removes this component from its object at the end of the frame.
    void Destroy();

    /// Runs `routine` up to its first wait. It ends when this component is destroyed or its object deactivated, and
    /// does not begin on an inactive object.
    TaskHandle StartRoutine(Task routine);

    /// Lower runs earlier; then parents before children, then the order of adding.
    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }
    [[nodiscard]] std::string DebugName() const override;

    SceneObject& object;
    Transform& transform;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Runs only after `OnCreate` has. Everything destroyed along with this component can still be reached.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    enum Tick : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

    // Override these freely. A component that does not is dropped from that list after the first call.
    virtual void OnFixedUpdate() { _wants[kFixedUpdate] = false; }
    virtual void OnUpdate() { _wants[kUpdate] = false; }
    virtual void OnLateUpdate() { _wants[kLateUpdate] = false; }

    /// Runs whichever of the creation, enable and disable hooks are due.
    void Reconcile();

    std::pair<int, uint64_t> _rank;
    bool _wants[kTickCount] = {true, true, true};
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
};

}  // namespace engine
