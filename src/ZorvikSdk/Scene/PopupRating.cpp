#include "ZorvikSdk/Scene/PopupRating.h"

#include "ZorvikSdk/AppUtils.h"
#include "engine/core/App.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"

namespace Zorvik {
namespace {

constexpr const char* kPrefHasRated = "hasRated5Star";

}  // namespace

void PopupRating::ShowRate() {
    const Ref<PopupRating> rating = INSTANCE();
    if (!rating || rating->isShowRating || Prefs::GetInt(kPrefHasRated) != 0) return;
    const auto now = static_cast<int>(AppUtils::CurrentTimeSeconds());
    const int64_t last = Prefs::GetInt(PrefLastShowKey);
    if (last > 0 && now - last < std::max(0, rating->minShowIntervalSeconds)) return;

    rating->isShowRating = true;
    Prefs::SetInt(PrefLastShowKey, now);
    Prefs::Save();
    rating->Show();
}

void PopupRating::OnCreate() {
    if (!ClaimInstance(*this)) return;
    for (size_t i = 0; i < listBtnStar.size(); ++i) {
        listBtnStar[i]->eventClick.Add(this, [this, i] { OnStarClicked(i + 1); });
    }
    ApplyStars(0);
}

void PopupRating::OnHidden() {
    isShowRating = false;
    ApplyStars(0);
}

void PopupRating::ApplyStars(size_t count) {
    for (size_t i = 0; i < listImgStar.size(); ++i) listImgStar[i]->art = i < count ? starOn : starOff;
}

void PopupRating::OnStarClicked(size_t stars) {
    if (listImgStar.empty()) return;
    ApplyStars(stars);
    if (stars >= listImgStar.size() && !urlGameBase.empty()) {
        Prefs::SetInt(kPrefHasRated, 1);
        Device::Current().OpenLink(urlGameBase + std::string(App::kIdentifier));
    }
    _hideRoutine.Stop();
    _hideRoutine = StartRoutine(HideLater());
}

Task PopupRating::HideLater() {
    co_await RealSeconds(std::max(0.0f, hideDelayAfterClick));
    Hide();
}

}  // namespace Zorvik
