#pragma once

#include "ZorvikSdk/Scene/PopupBase.h"
#include "engine/ui/Button.h"

namespace Zorvik {

/// The privacy notice. This game asks for no consent, so it lets the start-up continue without appearing.
class PopupPrivacy final : public PopupBase {
public:
    [[nodiscard]] bool CheckNeedShow() const { return false; }
    using PopupBase::Show;
    /// Keeps the action for the continue button, and runs it at once.
    void Show(Callback<> action);

    Ref<Button> btnContinue, btnOpenPrivacy;
    std::string privacyUrlDrennic, privacyUrlUlvane;
    Callback<> actionContinue;

private:
    void OnCreate() override;
};

}  // namespace Zorvik
