#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;  ///< -1 before the first scene has loaded
};

/// A scene load under way. The scene is swapped in at the beginning of a frame, once `allowActivation` is set.
struct SceneLoad {
    /// Where `progress` waits while activation is held back.
    static constexpr float kReady = 0.9f;

    SceneInfo scene;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    /// Done without success: building the scene threw, which was logged, and the old scene is still there.
    bool failed = false;
};

/// The game's scenes. Loading one destroys every object but those kept across scenes.
namespace Scenes {

/// Scenes take their build indices in the order of registering. `build` creates the scene's objects; their hooks
/// wait until it has returned and the old scene is gone. It replaces an earlier scene of the same name.
void Register(std::string name, std::function<void()> build);
std::vector<std::string> Names();
/// `hook` runs once, after the first scene's creation hooks and before its starts.
void AddStartHook(std::function<void()> hook);

/// Both throw `std::invalid_argument` when there is no such scene. Loads are carried out in order, one to a frame.
std::shared_ptr<SceneLoad> Load(std::string_view name);
std::shared_ptr<SceneLoad> Load(int buildIndex);

/// The frame loop's share of loading.
void AdvanceLoads();

const SceneInfo& Active();
/// Raised with the previous and the current scene.
Event<const SceneInfo&, const SceneInfo&>& EventActiveChanged();

std::vector<Ref<SceneObject>> Roots();
size_t ObjectCount();
/// The first object of that name, active or not.
Ref<SceneObject> FindObject(std::string_view name);

/// Searches the whole scene: not for every frame.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        const std::vector<Ref<T>> found = root->GetAllInChildren<T>(inactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}
template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    for (const Ref<SceneObject>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    }
    return {};
}

}  // namespace Scenes
}  // namespace engine
