/*
 * Fills the fish screen from the stored level and experience, and reopens its popups.
 */
#include "Scripts/Logic/UI/FishGrow/UiFish.h"

#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {

void ShowFishPicture(Image& image, int level) {
    // The clamp keeps a level past either end on a fish that exists.
    image.sprite = FishManager::Instance()->GetFishSprite(ClampFishLevel(level));
    image.rect.SetSize(image.sprite->rect.Size());
}

void UiFish::SetUp() {
    const int level = PlayerFishLevel();
    levelText->text = FishLevelText(level);
    // The biggest fish grows no further: its bar is full for good, and there is no fish to come.
    const bool top = level == LastFishLevel();
    if (objNextFish) objNextFish->SetActive(!top);
    if (objTopFish) objTopFish->SetActive(top);
    if (top) {
        progressBar->UpdateProgress(kTopLevelText, 1);
        // Leaves before the next fish and the needed experience are read, which mean nothing at
        // the last level.
        return;
    }
    const int experience = DataFish::currenExp.Get();
    const int needed = FishManager::Instance()->curentLevelData.expToNextLevel;
    ShowFishPicture(*iconNextFish, level + 1);
    // The text is the bare experience, the bar its share: 30 of 120 fills a quarter.
    progressBar->UpdateProgress(std::to_string(experience),
                                InverseLerp(0, static_cast<float>(needed), static_cast<float>(experience)));
}

void UiFish::Open(BasePopup& popup) {
    popup.object.SetActive(false);
    // Cleared while the object is off, so the popup does not count as showing when it comes back
    // on.
    popup.isShowing = false;
    popup.object.SetActive(true);
}

}  // namespace Game
