#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/FishGrow/IFishColliable.h"

namespace Game {

enum class ItemFishType { EvolveNow = 1, NoStamina, Sheild, DoubleXp, BiggerMode };

/// An item point: it shows a randomly drawn offer for as long as the player stays in its trigger.
class ItemMapFish final : public Component, public IFishColliable {
public:
    void OnTriggerEnterCallback(FishCharacter& fish) override;
    void OnTriggerExitCallback(FishCharacter& fish) override;

    /// The kind drawn last; never `BiggerMode`.
    ItemFishType itemFishType = ItemFishType::EvolveNow;
};

/// Shows a few of the item points, and others every half minute.
class ItemPonitManager final : public Component {
public:
    /// Shows them all when there are fewer than `amountActive`.
    void ActiveItem();

    /// The points that are not shown now.
    std::vector<Ref<ItemMapFish>> listItemMapFish;
    std::vector<Ref<ItemMapFish>> itemActive;
    int amountActive = 4;

private:
    void OnStart() override { RunTask(this, Rotate()); }
    Task Rotate();
};

}  // namespace Game
