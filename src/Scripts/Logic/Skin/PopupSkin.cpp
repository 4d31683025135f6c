/*
 * Builds one element per skin at the start, then keeps a single selection that both buttons act
 * on. Opening the popup returns the selection to the stored skin, so a preview that was not put on
 * is forgotten.
 */
#include "Scripts/Logic/Skin/PopupSkin.h"

#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Skin/SkinChoice.h"
#include "engine/ui/Button.h"
#include "framework/core/ExtensionsList.h"

namespace Game {

void PopupSkin::OnCreate() {
    BasePopup::OnCreate();
    skinBtn->eventClick.Add(this, &PopupSkin::OnUnlockClick);
    btnUseSkin->eventClick.Add(this, &PopupSkin::OnUseClick);
}

void PopupSkin::OnStart() {
    SkinList listed = FactoryCharacterSkin::Asset().SkinsOf(_miniGameType);
    // The spider's last skin can only be found on the course.
    if (_miniGameType == MiniGameType::Zadera) Pop(listed);
    for (const SkinRef& skin : listed) {
        // Elements are added in the order of the list, because the stored id is later used as an
        // index into `skins`. Removing the last skin above leaves the other indices as they were.
        const Ref<SkinElement> element = skinElePref.Instantiate(contentSkin).Get<SkinElement>();
        skins.push_back(element);
        if (const auto spider = FindHook<ISpiderMode>()) spider->AddPointerCheck(element->object);
        element->SetUp(skin);
        element->btnSelect->eventClick.Add(this, [this, element] { Preview(element); });
    }
    PreviewStoredSkin();
}

void PopupSkin::Show() {
    BasePopup::Show();
    // The list is empty until `OnStart` has run, which does its own preview.
    if (skins.empty()) return;
    for (const Ref<SkinElement>& element : skins) element->SetUpOpen();
    PreviewStoredSkin();
}

void PopupSkin::PreviewStoredSkin() {
    currentSkinId = SkinChoice::StoredId(_miniGameType);
    Preview(GetSafe(skins, currentSkinId));
}

void PopupSkin::Preview(Ref<SkinElement> element) {
    skinEleSelected = element;
    ShowSkin(element ? element->skinConfig : nullptr, *txtCurName, *skinImgCur);
    btnUseSkin->object.SetActive(element && !element->skinConfig->IsLocked());
    // All marks are cleared before the chosen element is selected; the other way round, this loop
    // would clear its mark too.
    for (const Ref<SkinElement>& other : skins) other->activeObj->SetActive(false);
    if (element) element->OnSelectSkinEle();
}

void PopupSkin::OnUnlockClick() {
    if (!skinEleSelected) return;
    // Captures the element by value, so the skin unlocked is the one the advert was offered for,
    // even if the selection changes meanwhile.
    const auto onWorn = [this, element = skinEleSelected] {
        element->UnlockSkin();
        btnUseSkin->object.SetActive(true);
        Hide();
    };
    SkinChoice::OfferForAdvert(_miniGameType, skinEleSelected->skinConfig, {this, onWorn});
}

void PopupSkin::OnUseClick() {
    if (!skinEleSelected) return;
    SkinChoice::Wear(_miniGameType, skinEleSelected->skinConfig);
    Hide();
}

}  // namespace Game
