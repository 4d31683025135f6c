#include "ZorvikSdk/Scene/SceneManager.h"

namespace Zorvik {

void SceneManager::ChangeScene(const std::string& scene) {
    _changes.push_back(Scenes::Load(scene));
    isChangeScene = true;
    oldScene = std::exchange(currentScene, scene);
}

void SceneManager::OnFixedUpdate() {
    if (std::erase_if(_changes, [](const auto& load) { return load->isDone; }) > 0) isChangeScene = false;
}

}  // namespace Zorvik
