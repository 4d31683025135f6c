#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

namespace engine {

/// Keeps a resource loaded until `Release`. Copies share the one hold.
class AssetHandle {
public:
    [[nodiscard]] bool IsValid() const { return _hold && *_hold; }
    /// Harmless the second time.
    void Release() const {
        if (_hold) _hold->reset();
    }
    /// Destroys the objects of a handle from `LoadSceneInstance` and releases it.
    void UnloadScene() const {
        if (_sceneRoot) _sceneRoot->Destroy();
        Release();
    }

protected:
    std::shared_ptr<std::shared_ptr<void>> _hold;
    Ref<SceneObject> _sceneRoot;
};

/// A piece of scenery loaded beside the active scene.
struct SceneInstance {
    Ref<SceneObject> root;
};

template <class T>
class TypedAssetHandle : public AssetHandle {
public:
    TypedAssetHandle() = default;
    explicit TypedAssetHandle(std::shared_ptr<T> asset) {
        if constexpr (std::is_same_v<T, SceneInstance>) _sceneRoot = asset->root;
        _hold = std::make_shared<std::shared_ptr<void>>(std::move(asset));
    }

    /// Null once released.
    [[nodiscard]] std::shared_ptr<T> Result() const { return _hold ? std::static_pointer_cast<T>(*_hold) : nullptr; }
};

// Both throw when `Resources` has nothing at the path.
template <class T>
TypedAssetHandle<T> LoadAsset(std::string_view path) {
    return TypedAssetHandle<T>(Resources::Load<T>(path));
}
inline TypedAssetHandle<SceneInstance> LoadSceneInstance(std::string_view templatePath) {
    return TypedAssetHandle(
        std::make_shared<SceneInstance>(SceneInstance{Template::Named(templatePath).Instantiate()}));
}

/// Names a template in `Resources`, and keeps it loaded on request and for each instance made through it. Copies share
/// those holds.
class AssetReference {
public:
    explicit AssetReference(std::string templatePath) : _path(std::move(templatePath)) {}

    TypedAssetHandle<Template> LoadAsset() const {
        if (!_holds->asset.IsValid()) _holds->asset = engine::LoadAsset<Template>(_path);
        return _holds->asset;
    }
    void ReleaseAsset() const { _holds->asset.Release(); }

    SceneObject& Instantiate(Ref<SceneObject> parent = {}) const {
        const std::shared_ptr<Template> original = Resources::Load<Template>(_path);
        SceneObject& instance = original->Instantiate(parent);
        _holds->instances.emplace_back(instance, original);
        return instance;
    }
    /// Destroys an object that `Instantiate` made and drops its hold; any other object is left alone.
    void ReleaseInstance(SceneObject& instance) const {
        if (std::erase_if(_holds->instances, [&](const auto& made) { return made.first == &instance; }) > 0) {
            instance.Destroy();
        }
    }

private:
    struct Holds {
        TypedAssetHandle<Template> asset;
        std::vector<std::pair<Ref<SceneObject>, std::shared_ptr<Template>>> instances;
    };

    std::string _path;
    std::shared_ptr<Holds> _holds = std::make_shared<Holds>();
};

}  // namespace engine
