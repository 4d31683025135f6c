#include "ZorvikSdk/Scene/PopupPrivacy.h"

#include "ZorvikSdk/ZorvikConfig.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"

namespace Zorvik {

void PopupPrivacy::Show(Callback<> action) {
    actionContinue = std::move(action);
    actionContinue();
}

void PopupPrivacy::OnCreate() {
    btnOpenPrivacy->eventClick.Add(this, [this] {
        const ZorvikConfig* config = ZorvikConfig::CONFIG();
        const bool ulvane = config != nullptr && config->studio == GameStudio::ULVANE;
        Device::Current().OpenLink(ulvane ? privacyUrlUlvane : privacyUrlDrennic);
    });
    btnContinue->eventClick.Add(this, [this] {
        Prefs::SetInt("show_privacy_popup", 1);
        actionContinue();
    });
}

}  // namespace Zorvik
