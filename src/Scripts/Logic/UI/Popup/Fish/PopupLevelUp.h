#pragma once

#include "Scripts/Logic/UI/Popup/BasePopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game {

/// Shows the fish that the player has become. Closing it lets the bots chase again.
class PopupLevelUp final : public BasePopup {
public:
    void OnBtnCloseClick() override;

    Ref<Label> _levelText;
    Ref<Image> _levelImage;

private:
    void OnEnable() override;
};

}  // namespace Game
