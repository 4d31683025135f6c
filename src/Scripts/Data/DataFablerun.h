#pragma once

#include "Scripts/Data/StoredValue.h"

/// The id of the skin chosen in each mode. `SkinAt` turns one into a skin, whatever was stored.
namespace Game::DataFablerun {

inline constexpr StoredInt curentSkinIdZadera{"CURRENT_SKIN_ZADERA", 0};
inline constexpr StoredInt curentSkinIdFrogJump{"CURRENT_SKIN_FROGJUMP", 0};
inline constexpr StoredInt curentSkinIdGoosed{"CURRENT_SKIN_GOOSED", 0};
inline constexpr StoredInt curentSkinIdGoosedTower{"CURRENT_SKIN_GOOSED_TOWER", 0};
inline constexpr StoredInt curentSkinIdDeerDadi{"CURRENT_SKIN_DEER", 0};

}  // namespace Game::DataFablerun
