#pragma once

#include "Scripts/Logic/UI/Popup/Fish/FishOffers.h"
#include "Scripts/Logic/UI/Popup/Fish/PopupKeepFish.h"
#include "Scripts/Logic/UI/Popup/Fish/PopupLevelUp.h"
#include "Scripts/Logic/UI/UIProgressBar.h"

namespace Game {

/// The fish screen: the level, the experience, the fish to come, and the popups.
class UiFish final : public Component {
public:
    static constexpr const char* kTopLevelText = "Top level!";

    void SetUp();
    /// Switches `popup` on afresh, so that it opens also while it is still closing and says what is true now.
    static void Open(BasePopup& popup);

    Ref<PopupSheild> popupSheild;
    Ref<PopupDoubleXp> popupDoubleXp;
    Ref<PopupEvolve> popupEvolve;
    Ref<PopupKeepFish> popupKeepFish;
    Ref<PopupStamina> popupStamina;
    Ref<PopupLevelUp> popupLevelUp;
    Ref<UIProgressBar> progressBar;
    Ref<Image> iconNextFish;
    Ref<Label> levelText;
    /// What stands beside the bar: the fish to come, or at the last level the mark of the top fish.
    Ref<SceneObject> objNextFish, objTopFish;
};

/// Shows a level's fish at the picture's own size.
void ShowFishPicture(Image& image, int level);

}  // namespace Game
