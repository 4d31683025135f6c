#pragma once

#include "Scripts/Logic/MiniGame/MiniGameType.h"
#include "Scripts/Logic/Skin/SkinElement.h"
#include "Scripts/Logic/UI/Popup/BasePopup.h"
#include "engine/scene/Template.h"

namespace Game {

/// Lists a mode's skins, previews one, and unlocks it for an advert or puts it on.
class PopupSkin final : public BasePopup {
public:
    void Show() override;

    std::vector<Ref<SkinElement>> skins;
    Ref<Label> txtCurName;
    Ref<Image> skinImgCur;
    /// Unlocks with an advert.
    Ref<Button> skinBtn;
    Ref<Button> btnUseSkin;
    Ref<SceneObject> contentSkin;
    Template skinElePref;
    MiniGameType _miniGameType = MiniGameType::EasyDadi;
    /// None while the skin that is worn is not listed and no other has been picked.
    Ref<SkinElement> skinEleSelected;
    int currentSkinId = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    void PreviewStoredSkin();
    void Preview(Ref<SkinElement> element);
    void OnUnlockClick();
    void OnUseClick();
};

}  // namespace Game
