#pragma once

#include "ZorvikSdk/Instance.h"
#include "engine/scene/Scenes.h"

namespace Zorvik {

/// A minimal scene switcher that remembers one step back. It outlasts a change only on an object that does.
class SceneManager final : public Component {
public:
    static constexpr const char* kFirstScene = "Splash";

    static Ref<SceneManager> INSTANCE() { return InstanceOf<SceneManager>(); }

    /// Throws `std::invalid_argument`, changing nothing, when there is no such scene.
    void ChangeScene(const std::string& scene);
    void BackScene() { ChangeScene(oldScene == currentScene ? kFirstScene : oldScene); }
    void ReloadScene() const { Scenes::Load(currentScene); }

    std::string oldScene = kFirstScene;
    std::string currentScene = kFirstScene;
    bool isChangeScene = false;

private:
    void OnCreate() override { InstanceOf<SceneManager>() = this; }
    void OnFixedUpdate() override;

    std::vector<std::shared_ptr<SceneLoad>> _changes;
};

}  // namespace Zorvik
