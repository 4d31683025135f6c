/*
 * A click runs the base button's handler first and then follows the configured behaviour, passing
 * the work to SceneLoaderHelper. The scene type matters only for Load, and it decides whether the
 * build index or the name is read; a reload uses none of the three.
 */
#pragma once

#include "framework/core/GuiButton.h"
#include "framework/scene-loader/SceneLoaderHelper.h"

namespace Ostrel {

/// A button that loads a scene, or reloads the active one, behind the loader's fade.
class SceneLoaderButton final : public GuiButton {
public:
    enum class Behaviour { Reload, Load };
    enum class SceneType { BuildIndex, String };

    void Button_OnClick() override {
        GuiButton::Button_OnClick();
        if (_behaviour == Behaviour::Load) LoadScene();
        if (_behaviour == Behaviour::Reload) SceneLoaderHelper::Reload();
    }

    Behaviour _behaviour = Behaviour::Reload;
    SceneType _sceneType = SceneType::BuildIndex;
    int _sceneBuildIndex = 0;
    std::string _sceneName;

private:
    void LoadScene() const {
        if (_sceneType == SceneType::String) SceneLoaderHelper::Load(_sceneName);
        if (_sceneType == SceneType::BuildIndex) SceneLoaderHelper::Load(_sceneBuildIndex);
    }
};

}  // namespace Ostrel
