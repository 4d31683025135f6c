/*
 * Keeps the registered scenes and a queue of loads, and swaps scenes. Load only checks the request
 * and queues it; AdvanceLoads later carries out at most one load per call. The new scene is built
 * dormant beside the old one, which is unloaded only after building has succeeded, and then the
 * new objects are activated. Callers follow a load through the shared SceneLoad that they were
 * given.
 */
#include "engine/scene/Scenes.h"

#include <deque>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Timeline.h"
#include "engine/platform/Memory.h"
#include "engine/scene/World.h"

namespace engine::Scenes {
namespace {

// `names` and `builders` run in parallel, and the position in them is the build index, so entries
// must never be removed or reordered.
struct Catalogue {
    std::vector<std::string> names;
    std::vector<std::function<void()>> builders;
    std::vector<std::function<void()>> startHooks;
    std::deque<std::shared_ptr<SceneLoad>> loads;
    SceneInfo active;
    Event<const SceneInfo&, const SceneInfo&> eventActiveChanged;
};

/// False when building the scene threw.
bool Activate(const SceneInfo& scene) {
    Catalogue& catalogue = Global<Catalogue>();
    World& world = Global<World>();
    // Taken before building, so that unloading hits the old roots and not the new ones.
    const std::vector<Ref<SceneObject>> oldRoots = world.Roots();
    try {
        world.BuildScene(catalogue.builders[scene.buildIndex]);
    } catch (const std::exception& error) {
        Log::Error("Cannot load the scene \"{}\": {}", scene.name, error.what());
        return false;
    }
    world.Unload(oldRoots);
    ReturnFreeMemory();
    // The active scene and its load time are set before activation, so creation hooks already see
    // the new scene.
    const SceneInfo previous = std::exchange(catalogue.active, scene);
    Global<Timeline>().sceneLoadedAt = Global<Timeline>().now;
    world.ActivateScene();
    catalogue.eventActiveChanged.RaiseGuarded(previous, scene);
    // The list is emptied before the hooks run, so each runs once; one added by a hook waits for
    // the next successful load.
    for (const auto& hook : std::exchange(catalogue.startHooks, {})) Guarded(App::Current(), hook);
    return true;
}

// Counts the object itself and all its descendants, inactive ones included.
size_t CountTree(const SceneObject& object) {
    size_t count = 1;
    for (size_t i = 0; i < object.ChildCount(); ++i) count += CountTree(object.Child(i));
    return count;
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
    Catalogue& catalogue = Global<Catalogue>();
    if (const auto known = std::ranges::find(catalogue.names, name); known != catalogue.names.end()) {
        // The build index stays the same, and a load already queued will use the new builder,
        // since builders are looked up on activation.
        catalogue.builders[known - catalogue.names.begin()] = std::move(build);
        return;
    }
    catalogue.names.push_back(std::move(name));
    catalogue.builders.push_back(std::move(build));
}

std::vector<std::string> Names() {
    return Global<Catalogue>().names;
}

void AddStartHook(std::function<void()> hook) {
    Global<Catalogue>().startHooks.push_back(std::move(hook));
}

std::shared_ptr<SceneLoad> Load(std::string_view name) {
    const auto& names = Global<Catalogue>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw std::invalid_argument(
            fmt::format("there is no scene \"{}\"; the scenes are {}", name, fmt::join(names, ", ")));
    }
    return Load(static_cast<int>(found - names.begin()));
}

std::shared_ptr<SceneLoad> Load(int buildIndex) {
    Catalogue& catalogue = Global<Catalogue>();
    if (buildIndex < 0 || buildIndex >= std::ssize(catalogue.names)) {
        throw std::invalid_argument(fmt::format("there is no scene with the build index {}", buildIndex));
    }
    const SceneLoad load{.scene = {catalogue.names[buildIndex], buildIndex}};
    // The queue and the caller share this object, so the caller can still clear `allowActivation`
    // before the next AdvanceLoads.
    return catalogue.loads.emplace_back(std::make_shared<SceneLoad>(load));
}

void AdvanceLoads() {
    auto& loads = Global<Catalogue>().loads;
    // A load that is held back by nobody could never go on, and would block all later ones.
    std::erase_if(loads, [](const auto& load) { return !load->allowActivation && load.use_count() == 1; });
    if (loads.empty()) return;
    // This copy keeps the load alive after it is popped, for the results written below.
    const std::shared_ptr<SceneLoad> load = loads.front();
    load->progress = SceneLoad::kReady;
    // A load that is held back stays at the front, so later loads wait behind it.
    if (!load->allowActivation) return;
    loads.pop_front();
    load->failed = !Activate(load->scene);
    load->progress = 1;
    // Set after a failure too, so `failed` has to be checked as well.
    load->isDone = true;
}

const SceneInfo& Active() {
    return Global<Catalogue>().active;
}

Event<const SceneInfo&, const SceneInfo&>& EventActiveChanged() {
    return Global<Catalogue>().eventActiveChanged;
}

std::vector<Ref<SceneObject>> Roots() {
    return Global<World>().Roots();
}

size_t ObjectCount() {
    size_t count = 0;
    for (const Ref<SceneObject>& root : Roots()) count += CountTree(*root);
    return count;
}

Ref<SceneObject> FindObject(std::string_view name) {
    for (const Ref<SceneObject>& root : Roots()) {
        // A root and its whole tree are searched before the next root.
        if (const Ref<SceneObject> found = root->name == name ? root : root->Find(name)) return found;
    }
    return {};
}

}  // namespace engine::Scenes
