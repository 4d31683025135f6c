#pragma once

#include "ZorvikSdk/Instance.h"
#include "ZorvikSdk/Scene/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Zorvik {

/// Asks for stars. Full marks open the game's store page and end all later requests.
class PopupRating final : public PopupBase {
public:
    static constexpr const char* PrefLastShowKey = "pref_rating_last_show";

    static Ref<PopupRating> INSTANCE() { return InstanceOf<PopupRating>(); }
    /// Opens the popup, unless it is open, was opened within the interval, or has had full marks.
    static void ShowRate();

    bool isShowRating = false;
    std::vector<Ref<Button>> listBtnStar;
    std::vector<Ref<Image>> listImgStar;
    Art starOn, starOff;
    /// Seconds of real time.
    float hideDelayAfterClick = 0.6f;
    int minShowIntervalSeconds = 300;
    /// The store page's address, up to the application identifier.
    std::string urlGameBase;

private:
    void OnCreate() override;
    void OnShown() override { ApplyStars(0); }
    void OnHidden() override;

    void ApplyStars(size_t count);
    void OnStarClicked(size_t stars);
    Task HideLater();

    TaskHandle _hideRoutine;
};

}  // namespace Zorvik
