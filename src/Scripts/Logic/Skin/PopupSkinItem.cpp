/*
 * Offers a single skin for an advert: `SetUp` stores and displays it, opening the popup if it is
 * not showing, and the free button hands it to `SkinChoice`.
 */
#include "Scripts/Logic/Skin/PopupSkinItem.h"

#include "Scripts/Logic/Skin/SkinChoice.h"

namespace Game {
namespace {

constexpr float kCloseDelay = 1;
constexpr float kCloseFade = 1;

}  // namespace

void PopupSkinItem::OnCreate() {
    BasePopup::OnCreate();
    btnFree->eventClick.Add(this, &PopupSkinItem::OnFreeClick);
}

void PopupSkinItem::SetUp(SkinRef skin) {
    skinConfig = std::move(skin);
    ShowSkin(skinConfig, *skinName, *imgMain);
    object.SetActive(true);
    if (!isShowing) Show();
}

void PopupSkinItem::Show() {
    _close.Reveal(*btnClose, kCloseDelay, kCloseFade);
    BasePopup::Show();
}

void PopupSkinItem::OnFreeClick() {
    // The callback is empty, as this popup does nothing more afterwards and hides at once.
    SkinChoice::OfferForAdvert(SkinChoice::TypeOf(ChosenMode()), skinConfig, {this, {}});
    Hide();
}

}  // namespace Game
