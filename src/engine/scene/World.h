#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns the scene objects and calls their components' hooks for the frame loop. Gameplay uses `Scenes` instead.
class World {
public:
    void StartPending();
    void FixedUpdate() { RunTick(Component::kFixedUpdate, &Component::OnFixedUpdate); }
    void Update() { RunTick(Component::kUpdate, &Component::OnUpdate); }
    void LateUpdate() { RunTick(Component::kLateUpdate, &Component::OnLateUpdate); }
    void CarryOutDestruction();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    [[nodiscard]] std::vector<Ref<SceneObject>> Roots() const;
    /// Runs `build` with the new roots held inactive. When it throws, they are destroyed and the exception goes on.
    void BuildScene(const std::function<void()>& build);
    /// Destroys those of `roots` that are not kept across scenes.
    void Unload(std::vector<Ref<SceneObject>> roots);
    void ActivateScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    struct TickList {
        std::vector<Component*> components;
        bool sorted = true;
    };

    void RunTick(Component::Tick tick, void (Component::*hook)());
    void Notify(const std::function<void(Component&)>& hook);
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    void DestroyNow(Component& component);
    static void RunFinalHooks(const std::vector<Ref<Component>>& components);
    static void Retire(Component& component);
    static void Retire(SceneObject& object);

    SceneObject::List _roots;
    std::array<TickList, Component::kTickCount> _ticks;
    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    /// Dead to every handle, but perhaps still on the call stack.
    std::vector<std::unique_ptr<Object>> _graveyard;
    uint64_t _componentsCreated = 0;
    bool _buildingScene = false;
};

}  // namespace engine
