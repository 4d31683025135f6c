#include "Scripts/Logic/Skin/PopupSkinItem.h"

#include "Scripts/Logic/Skin/SkinChoice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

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
    btnClose->object.SetActive(false);
    BasePopup::Show();
    _tween.Kill();
    _tween = AfterRealTime(this, kCloseDelay, [this] { FadeInCloseButton(); });
}

void PopupSkinItem::FadeInCloseButton() {
    auto& group = btnClose->object.GetOrAdd<CanvasGroup>();
    group.alpha = 0;
    btnClose->object.SetActive(true);
    _tween = tween::Field(group, &CanvasGroup::alpha, 1, kCloseFade);
}

void PopupSkinItem::OnFreeClick() {
    SkinChoice::OfferForAdvert(SkinChoice::TypeOf(ChosenMode()), skinConfig, {this, {}});
    Hide();
}

}  // namespace Game
