/*
 * Runs component hooks across the scene and carries out destruction in stages. StartPending starts
 * waiting components and enters them in the tick lists, which RunTick then walks in rank order.
 * Destroyed objects first get their final hooks, then leave the tree and lose their handles, and
 * rest in the graveyard. CarryOutDestruction frees them once the tick lists no longer point to
 * them.
 */
#include "engine/scene/World.h"

#include "engine/core/App.h"

namespace engine {

void World::StartPending() {
    // What is destroyed before its first frame, such as the second copy of a singleton, never starts.
    const auto isDoomed = [this](const SceneObject& object) {
        return std::ranges::any_of(_doomedObjects, [&](const auto& root) { return root && object.IsWithin(*root); });
    };
    // A start may lead to more pending components; they form a new batch within the same call.
    // Swapping the list out keeps the walk clear of such additions.
    while (!_toStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_toStart, {});
        // The sort below reads through the handles, so dead ones must go first.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->_rank; });
        for (const Ref<Component>& pending : batch) {
            Component* component = pending.Get();
            // Checked again for each one, as an earlier start in this batch may have destroyed or
            // stopped it.
            if (component == nullptr || !component->_running || component->_started) continue;
            if (isDoomed(component->object)) continue;
            component->_started = true;
            // Each component enters every tick list; RunTick later drops it from those it does not
            // want.
            for (TickList& list : _ticks) {
                list.components.push_back(component);
                list.sorted = false;
            }
            Guarded(component, [component] { component->OnStart(); });
        }
    }
}

void World::RunTick(Component::Tick tick, void (Component::*hook)()) {
    TickList& list = _ticks[tick];
    if (!std::exchange(list.sorted, true)) std::ranges::sort(list.components, {}, &Component::_rank);
    bool anyDeclined = false;
    // These are raw pointers in a plain vector, so no hook may lead to StartPending or
    // CarryOutDestruction, which change the lists.
    for (Component* component : list.components) {
        if (!component->_running) continue;
        Guarded(component, [&] { (component->*hook)(); });
        anyDeclined |= !component->_wants[tick];
    }
    // Removal waits until the walk is over, so that the loop's iterators stay valid.
    if (anyDeclined) std::erase_if(list.components, [tick](const Component* c) { return !c->_wants[tick]; });
}

void World::Notify(const std::function<void(Component&)>& hook) {
    std::vector<Ref<Component>> all;
    for (const auto& root : _roots) root->Collect(all, Inactive::Skip);
    std::ranges::sort(all, {}, [](const Ref<Component>& component) { return component->_rank; });
    for (const Ref<Component>& component : all) {
        // Handlers may destroy or stop components further down the list, so both are checked just
        // before each call.
        if (component && component->_running) Guarded(component, [&] { hook(*component); });
    }
}

void World::NotifyPause(bool paused) {
    Notify([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Notify([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() {
    Notify([](Component& component) { component.OnQuit(); });
}

std::vector<Ref<SceneObject>> World::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) roots.emplace_back(root.get());
    return roots;
}

void World::BuildScene(const std::function<void()>& build) {
    const std::vector<Ref<SceneObject>> before = Roots();
    _buildingScene = true;
    try {
        build();
    } catch (...) {
        // Whatever root was not there before the build belongs to the failed scene.
        std::vector<Ref<SceneObject>> halfBuilt = Roots();
        std::erase_if(halfBuilt, [&](const auto& root) {
            return std::ranges::count(before, root.Get(), &Ref<SceneObject>::Get) > 0;
        });
        DestroyNow(halfBuilt);
        _buildingScene = false;
        throw;
    }
    _buildingScene = false;
}

void World::Unload(std::vector<Ref<SceneObject>> roots) {
    std::erase_if(roots, [](const Ref<SceneObject>& root) { return !root || root->_persistent; });
    DestroyNow(roots);
    CarryOutDestruction();
}

void World::ActivateScene() {
    std::vector<Ref<Component>> affected;
    // Flags are updated under all roots before any hook runs, so execution order holds across the
    // whole scene and not root by root. Roots that are already active add nothing.
    for (const auto& root : _roots) root->PropagateActive(affected);
    SceneObject::RunDueHooks(affected);
}

void World::DestroyEverything() {
    // This spares the persistent roots; the loop below takes them as well.
    Unload(Roots());
    // Destruction hooks may create objects.
    while (!_roots.empty()) DestroyNow(Roots());
    CarryOutDestruction();
}

void World::CarryOutDestruction() {
    // Final hooks may doom further objects or components, so this repeats until both lists stay
    // empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        DestroyNow(std::exchange(_doomedObjects, {}));
    }
    App::Current().On(Phase::Sweep).RaiseGuarded();
    if (_graveyard.empty()) return;
    // The tick lists hold raw pointers, so the dying must be dropped before their memory is freed.
    for (TickList& list : _ticks) std::erase_if(list.components, [](const Component* c) { return c->_dying; });
    // Moved out before clearing, so a destructor that reaches the graveyard does not touch the
    // vector being emptied.
    std::exchange(_graveyard, {}).clear();
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> dying;
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& object : objects) {
        // Marking the object here makes a second request for it do nothing.
        if (!object || std::exchange(object->_dying, true)) continue;
        dying.push_back(object);
        object->Collect(components, Inactive::Include);
        std::vector<Ref<Component>> alreadyListed;
        // Switches off the whole subtree. The list it fills is not needed, since Collect has
        // already taken every component.
        object->PropagateActive(alreadyListed);
    }
    RunFinalHooks(components);
    for (const Ref<SceneObject>& object : dying) {
        // Given a parent and then its child, retiring the parent has already expired the child's
        // handle, so the child is skipped and stays in its parent's tree.
        if (!object) continue;
        SceneObject& dead = *object;
        // Detach finds the owning list through `_parent`, so that is cleared only afterwards.
        _graveyard.push_back(dead.Detach());
        dead._parent = nullptr;
        Retire(dead);
    }
}

void World::DestroyNow(Component& component) {
    RunFinalHooks({&component});
    auto& siblings = component.object._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _graveyard.push_back(std::move(*place));
    siblings.erase(place);
    Retire(component);
}

void World::RunFinalHooks(const std::vector<Ref<Component>>& components) {
    std::vector<Ref<Component>> ending;
    for (const Ref<Component>& component : components) {
        // The handles must be alive on entry. The flag lets each component end only once, and one
        // that was never created gets no OnDestroy.
        if (!std::exchange(component->_dying, true) && component->_created) ending.push_back(component);
    }
    for (const Ref<Component>& component : ending) {
        // Every component is reconciled before the first OnDestroy runs.
        if (component) component->Reconcile();
    }
    for (const Ref<Component>& component : ending) {
        if (component) Guarded(component, [&] { component->OnDestroy(); });
    }
}

void World::Retire(Component& component) {
    component._dying = true;
    component.Expire();
}

// Expires the handles from the leaves up; the memory lives on in the graveyard, so references held
// by running hooks still point to something.
void World::Retire(SceneObject& object) {
    for (const auto& child : object._children) Retire(*child);
    for (const auto& component : object._components) Retire(*component);
    object._dying = true;
    object.transform.Expire();
    object.Expire();
}

}  // namespace engine
