/*
 * Adds the go-back popup and the hidden go-back countdown to a finished Hud, and hands the popup's
 * widgets to the game class that runs it. Both countdown labels get the same ticking component,
 * which watches the text and needs no call from whoever changes it.
 */
#include "content/screens/GoBack.h"

#include "Scripts/Logic/BGM/PlaySound.h"
#include "content/sounds/Sounds.h"

namespace content {

using namespace ui;

namespace {

/// Ticks whenever the label on its object shows another text.
class CountdownTick final : public Component {
    // Forgetting the old text makes a new countdown tick on its first number, even if the last one
    // stopped at that same number.
    void OnEnable() override { _shown.clear(); }
    void OnLateUpdate() override {
        const std::string& text = object.Get<Label>()->text;
        // The exchange stores the new text and returns the old, so each change ticks once.
        if (std::exchange(_shown, text) != text) Game::PlaySound(Sound("Sounds/Countdown"));
    }
    std::string _shown;
};

}  // namespace

Game::PopupGoBack& AddGoBackPopup(const Hud& hud) {
    auto& popup = AddPopup<Game::PopupGoBack>(hud.popups, "popupGoBack", {"Oh no!", {560, 490}, palette::kCoral});
    SceneObject& panel = popup.content->object;
    const Gauge ring = AddCountdownRing(panel, "countdown", At(kTop, {0, -62}, {150, 150}));
    popup.imgFill = ring.fill;
    popup.countdownText = ring.label;
    ring.label.object.Add<CountdownTick>();
    AddText(panel, "txtAsk", At(kTop, {0, -224}, {460, 76}), "Watch an advert and go back to your highest checkpoint?");
    popup.btnFree = AddAdvertButton(panel, "btnFree", At(kBottom, {0, 88}, {280, 84}), "Go back");
    // Its caption is the popup's to say, by what declining would do.
    popup.btnNoThanks = AddTextButton(panel, "btnNoThanks", At(kBottom, {0, 22}, {500, 64}), "");
    // The popup is already switched off at this point, so the search has to include inactive
    // objects.
    popup.txtNoThanks = popup.btnNoThanks->object.GetInChildren<Label>(Inactive::Include);
    hud.gui._popupGoBack = popup.object;
    return popup;
}

Label& AddGoBackCountdown(const Hud& hud) {
    Label& label = AddTitle(hud.safeArea, "txtGoBack", At(kTop, {0, -150}, {680, 76}), "", 54, palette::kYellow);
    label.object.SetActive(false);
    label.object.Add<CountdownTick>();
    return label;
}

}  // namespace content
