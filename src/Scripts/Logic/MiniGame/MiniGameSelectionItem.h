#pragma once

#include "Scripts/Logic/MiniGame/MiniGameConfig.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Game {

/// One mini-game on the home screen. Its object takes the name of the scene that it opens.
class MiniGameSelectionItem final : public Component {
public:
    void SetUp(MiniGameRef config);

    Ref<Image> thumbnail;
    Ref<Button> btnSelectionMiniGame;
    Ref<Label> txtTitle;
    Ref<Label> txtOnline;
    Ref<SceneObject> commingSoon;
    MiniGameRef miniGameConfig;

private:
    void OnCreate() override;
    void Choose();
};

}  // namespace Game
