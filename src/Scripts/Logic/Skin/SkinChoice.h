#pragma once

#include "Scripts/Logic/MiniGame/MiniGameType.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/Skin/SkinConfig.h"

/// What the two skin popups do alike. A mode without skins of its own stores and logs nothing.
namespace Game::SkinChoice {

/// The type under which a mode keeps its skins; `EasyDadi`, which has none, for the others.
MiniGameType TypeOf(Mode mode);
/// The chosen skin; the first when the stored id is not in the mode's list.
SkinRef Stored(MiniGameType type);
/// The stored id; 0 when it is not in the mode's list.
int StoredId(MiniGameType type);
/// Dresses the player in the chosen skin of the active mode.
void WearStored();
/// Stores the choice and dresses the player.
void Wear(MiniGameType type, const SkinRef& skin);
/// Shows an advert. When the reward is earned, the skin is unlocked, logged and worn, and `onWorn` is called.
void OfferForAdvert(MiniGameType type, const SkinRef& skin, const Callback<>& onWorn);

}  // namespace Game::SkinChoice
