/*
 * Handles the item points of the fish map. A fish entering a point draws an offer kind, and for
 * the player the matching popup of the fish screen opens; when the player leaves, the popup of the
 * kind then stored is switched off. Independently, an endless task rotates which points are
 * active, with the first draw made at once.
 */
#include "Scripts/Logic/FishGrow/ItemMapFish.h"

#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/UI/FishGrow/UiFish.h"
#include "engine/core/Random.h"

namespace Game {
namespace {

constexpr float kRotationSeconds = 30;

Ref<BasePopup> OfferOf(ItemFishType type) {
    const Ref<FishManager> manager = FishManager::Instance();
    // A trigger is also left as the scene ends.
    if (!manager || !manager->uiFish) return {};
    switch (type) {
        case ItemFishType::EvolveNow: return manager->uiFish->popupEvolve;
        case ItemFishType::NoStamina: return manager->uiFish->popupStamina;
        case ItemFishType::Sheild: return manager->uiFish->popupSheild;
        case ItemFishType::DoubleXp: return manager->uiFish->popupDoubleXp;
        case ItemFishType::BiggerMode: break;
    }
    // Reached for `BiggerMode`, which has no popup.
    return {};
}

}  // namespace

void ItemMapFish::OnTriggerEnterCallback(FishCharacter& fish) {
    // The biggest fish has nothing to evolve into, so it is not asked to watch an advert for it.
    const bool top = fish.isPlayer && PlayerFishLevel() == LastFishLevel();
    const ItemFishType first = top ? ItemFishType::NoStamina : ItemFishType::EvolveNow;
    // The upper bound is left out of the draw: kinds 1 to 4 normally, 2 to 4 for a player at the
    // last level.
    itemFishType =
        static_cast<ItemFishType>(Random::Range(static_cast<int>(first), static_cast<int>(ItemFishType::BiggerMode)));
    if (fish.isPlayer) UiFish::Open(*OfferOf(itemFishType));
}

void ItemMapFish::OnTriggerExitCallback(FishCharacter& fish) {
    if (const Ref<BasePopup> offer = OfferOf(itemFishType); offer && fish.isPlayer) offer->object.SetActive(false);
}

Task ItemPonitManager::Rotate() {
    for (;;) {
        ActiveItem();
        co_await Seconds(kRotationSeconds);
    }
}

void ItemPonitManager::ActiveItem() {
    // The shown points go back to the list before the draw, so one of them may be chosen again
    // straight away.
    for (const Ref<ItemMapFish>& point : std::exchange(itemActive, {})) {
        point->object.SetActive(false);
        listItemMapFish.push_back(point);
    }
    while (std::ssize(itemActive) < amountActive && !listItemMapFish.empty()) {
        const auto chosen = listItemMapFish.begin() + Random::Range(0, static_cast<int>(listItemMapFish.size()));
        // The point is copied out before the erase, which makes `chosen` invalid.
        itemActive.emplace_back(*chosen)->object.SetActive(true);
        listItemMapFish.erase(chosen);
    }
}

}  // namespace Game
