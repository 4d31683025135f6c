#pragma once

#include "Scripts/Logic/UI/Popup/BasePopup.h"

namespace Game {

/// Shows the packs.
class PopupUnPack final : public BasePopup {};

/// One pack. Its button has no action: nothing is for sale.
class ItemPack final : public Component {
public:
    Ref<Button> btnBuy;
};

}  // namespace Game
