/*
 * Builds the testers' canvas: an unseen button in the top left corner and a row of six buttons on
 * a card that starts closed. The widgets are handed to the `CheatUi` component, except for the two
 * teleport buttons, which go to the player's GUI.
 */
#include "content/screens/TesterPanel.h"

#include "Scripts/Cheat/CheatUi.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/UIPointerDrag.h"
#include "engine/ui/Widgets.h"
#include "framework/core/GuiSafeArea.h"

namespace content {
namespace {

using namespace ui;
using namespace palette;
using Game::UIPointerDrag;

Button& AddHiddenButton(SceneObject& area, UIPointerDrag& look) {
    SceneObject& spot = AddTouchArea(area, "btnCheat", At(kTopLeft, {124, -20}, {78, 78}));
    Button& button = spot.Add<Button>();
    // Silent, so that a stray press does not give a click.
    button.audible = false;
    // A player cannot see it, so a drag that happens to begin on it still turns the camera.
    auto& drags = spot.Add<UIPointerDrag>();
    // Passes each drag on to the look area's own handler, as though it had begun there.
    drags.eventDrag.Add(&look, &UIPointerDrag::OnDrag);
    drags.eventDragEnd.Add(&look, &UIPointerDrag::OnDragEnd);
    return button;
}

}  // namespace

void AddTesterPanel(SceneObject& parent, Game::PlayerGUI& gui, int sortOrder) {
    constexpr Vec2 kButton{88, 88};
    constexpr float kGap = 10, kButtons = 6;

    SceneObject& root = parent.AddChild("CheatUi");
    root.Add<Canvas>(sortOrder);
    SceneObject& area = AddGroup(root, "safeArea");
    area.Add<Ostrel::GuiSafeArea>()._refreshOnUpdate = true;

    auto& cheat = root.Add<Game::CheatUi>();
    // `gui.objLook` must already be set and carry a `UIPointerDrag`, since both are dereferenced
    // here.
    cheat.btnCheat = AddHiddenButton(area, *gui.objLook->Get<UIPointerDrag>());

    // Comes to 606 by 116: six buttons of 88 with their gaps, one more gap, and 8 units for the
    // card's edge.
    const Vec2 size((kButton.x + kGap) * kButtons + kGap + 8, kButton.y + 2 * kGap + 8);
    SceneObject& panel = AddCard(area, "popupCheat", At(kBottom, {0, 62}, size), kCream).object;
    float x = kGap + 4;
    const auto add = [&](const char* name, const ButtonStyle& style) -> Button& {
        // `std::exchange` places the button at the old `x` and moves `x` on by 98. The buttons
        // thus start at 14, 112, 210 and so on to 504, and the last ends at 592, 14 short of the
        // right edge. The order of the calls below is the order on screen.
        return AddButton(panel, name, At(kMidLeft, {std::exchange(x, x + kButton.x + kGap), 3}, kButton), style);
    };
    cheat.btnBackCheckpoint = add("btnBackCheckpoint", {kOrange, Icon::ArrowLeft, "Back"});
    cheat.btnNextCheckpoint = add("btnNextCheckpoint", {kOrange, Icon::ArrowRight, "Next"});
    gui.btnTeleMapG = add("btnTeleMapG", {kViolet, Icon::ArrowLeft, "Visit"});
    gui.btnTeleMapT = add("btnTeleMapT", {kViolet, Icon::ArrowRight, "Visit"});
    cheat.btnOnOffUi = add("btnOnOffUi", {kBlue, Icon::Wrench, "UI"});
    cheat.btnClose = add("btnClose", {kCoral, Icon::Close, "Close"});
    cheat.popupCheat = panel;
    panel.SetActive(false);
}

}  // namespace content
