#include "content/screens/GoBack.h"

namespace content {

using namespace ui;

Game::PopupGoBack& AddGoBackPopup(const Hud& hud) {
    auto& popup = AddPopup<Game::PopupGoBack>(hud.popups, "popupGoBack", {"Oh no!", {560, 490}, palette::kCoral});
    SceneObject& panel = popup.content->object;
    const Gauge ring = AddCountdownRing(panel, "countdown", At(kTop, {0, -62}, {150, 150}));
    popup.imgFill = ring.fill;
    popup.countdownText = ring.label;
    AddText(panel, "txtAsk", At(kTop, {0, -224}, {460, 76}), "Watch an advert and go back to your highest checkpoint?");
    popup.btnFree = AddAdvertButton(panel, "btnFree", At(kBottom, {0, 88}, {280, 84}));
    popup.btnNoThanks = AddTextButton(panel, "btnNoThanks", At(kBottom, {0, 22}, {240, 64}), "No thanks");
    popup.btnNoThanks->object.GetOrAdd<CanvasGroup>();
    popup.btnNoThanks->object.SetActive(false);
    hud.gui._popupGoBack = popup.object;
    return popup;
}

Label& AddGoBackCountdown(const Hud& hud) {
    Label& label = AddTitle(hud.safeArea, "txtGoBack", At(kTop, {0, -150}, {680, 76}), "", 54, palette::kYellow);
    label.object.SetActive(false);
    return label;
}

}  // namespace content
