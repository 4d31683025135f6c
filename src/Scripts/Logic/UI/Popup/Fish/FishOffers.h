#pragma once

#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/UI/Popup/BasePopup.h"
#include "Scripts/Logic/UI/Popup/LateButton.h"

namespace engine {
class Image;
}  // namespace engine

namespace Game {

/// Offers a boost for watching an advert. It closes as soon as the advert is asked for, and the boost outlives it.
class FishOffer : public BasePopup {
public:
    void Show() override;
    void OnFreeClick();

    Ref<Button> btnFree;
    SoundRef sfxReward;

protected:
    /// `suffix` ends the advert's placement.
    explicit FishOffer(std::string_view suffix) : _suffix(suffix) {}
    void OnCreate() override;

private:
    virtual void Grant() = 0;

    std::string_view _suffix;
    LateButton _close;
};

class PopupDoubleXp final : public FishOffer {
public:
    PopupDoubleXp() : FishOffer("_Double_Xp") {}
    void OnBtnFreeClick() { OnFreeClick(); }

private:
    void Grant() override;
};

class PopupSheild final : public FishOffer {
public:
    PopupSheild() : FishOffer("_Sheild_Fish") {}
    void OnBtnFreeClick() { OnFreeClick(); }

private:
    void Grant() override;
};

/// A long speed boost.
class PopupStamina final : public FishOffer {
public:
    PopupStamina() : FishOffer("_Update_Next_Fish") {}

private:
    void Grant() override;
};

class PopupGiantMode final : public FishOffer {
public:
    PopupGiantMode() : FishOffer("_Giant_Fish") {}
    void OnBtnCloseClick() override;

private:
    void Grant() override;
};

/// The next level at once; the experience and the bots stay as they are.
class PopupEvolve final : public FishOffer {
public:
    PopupEvolve() : FishOffer("_Update_Next_Fish") {}

    Ref<Image> _levelNImage;

private:
    void OnEnable() override;
    void Grant() override;
};

}  // namespace Game
