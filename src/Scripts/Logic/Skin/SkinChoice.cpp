/*
 * Keeps one row per mode that has skins, tying it to the preference that holds its chosen id and
 * to its unlock log. Reading goes from mode to type, from type to row, and from the stored id to
 * an entry of the factory's list. An advert offer ends in the same `Wear` that stores a choice and
 * dresses the player. A type without a row gives null, which each caller checks.
 */
#include "Scripts/Logic/Skin/SkinChoice.h"

#include "Scripts/Data/DataFablerun.h"
#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/Player/Player.h"

namespace Game::SkinChoice {
namespace {

struct Wardrobe {
    Mode mode;
    MiniGameType type;
    StoredInt chosenId;
    void (*logUnlock)(int skinId);
};

constexpr Wardrobe kWardrobes[] = {
    {Mode::Goosed, MiniGameType::Goosed, DataFablerun::curentSkinIdGoosed, LogHelper::Goosed_Skin_Unlock},
    {Mode::Zadera, MiniGameType::Zadera, DataFablerun::curentSkinIdZadera, LogHelper::Zadera_Skin_Unlock},
    {Mode::FrogJump, MiniGameType::FrogJump, DataFablerun::curentSkinIdFrogJump, LogHelper::FrogJump_Skin_Unlock},
    {Mode::GoosedTower, MiniGameType::GoosedTower, DataFablerun::curentSkinIdGoosedTower,
     LogHelper::GoosedTower_Skin_Unlock},
    {Mode::Deer, MiniGameType::Deer, DataFablerun::curentSkinIdDeerDadi, LogHelper::Deer_Skin_Unlock},
};

const Wardrobe* WardrobeOf(MiniGameType type) {
    const auto* found = std::ranges::find(kWardrobes, type, &Wardrobe::type);
    return found != std::end(kWardrobes) ? found : nullptr;
}

}  // namespace

MiniGameType TypeOf(Mode mode) {
    const auto* found = std::ranges::find(kWardrobes, mode, &Wardrobe::mode);
    return found != std::end(kWardrobes) ? found->type : MiniGameType::EasyDadi;
}

SkinRef Stored(MiniGameType type) {
    const Wardrobe* wardrobe = WardrobeOf(type);
    if (wardrobe == nullptr) return nullptr;
    // The id is a position in this list, so reordering the list changes which skin a stored choice
    // means.
    return SkinAt(FactoryCharacterSkin::Asset().SkinsOf(type), wardrobe->chosenId.Get());
}

int StoredId(MiniGameType type) {
    const SkinRef skin = Stored(type);
    return skin ? skin->IdSkin : 0;
}

void WearStored() {
    Player::Instance()->Dress(Stored(TypeOf(ActiveMode())));
}

void Wear(MiniGameType type, const SkinRef& skin) {
    if (const Wardrobe* wardrobe = WardrobeOf(type)) wardrobe->chosenId.Set(skin->IdSkin);
    // The choice is stored even when there is no player to dress, so `WearStored` can apply it
    // later.
    if (const Ref<Player> player = Player::Instance()) player->Dress(skin);
}

void OfferForAdvert(MiniGameType type, const SkinRef& skin, const Callback<>& onWorn) {
    // Captures by value, because the reward may arrive after this call has returned and its
    // reference parameters are gone.
    const auto onReward = [=](bool earned) {
        if (!earned) return;
        skin->UnLocked();
        if (const Wardrobe* wardrobe = WardrobeOf(type)) wardrobe->logUnlock(skin->IdSkin);
        Wear(type, skin);
        // Comes last, so that the callback finds the skin already unlocked, stored and worn.
        onWorn();
    };
    AdsHelper::ShowRewarded({onWorn.GetOwner(), onReward}, AdsHelper::MiniGamePlacement("_UnLock_Skin"));
}

}  // namespace Game::SkinChoice
