#pragma once

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

/// The game's widget set. Each `Add…` makes a named child of `parent`, which lies under a `Canvas`:
///
///     root.Add<Canvas>(10);
///     const ui::Popup popup = ui::AddPopup(root, "Oh no!", {520, 430});
///     ui::AddText(popup.content, "txtAsk", ui::At(ui::kTop, {0, -60}, {460, 44}), "Try again?");
///     Button& free = ui::AddButton(popup.content, "btnFree", ui::At(ui::kBottom, {0, 40}, {270, 84}),
///                                  {.color = palette::kGrass, .icon = Icon::Video, .caption = "Go back"});
namespace engine::ui {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// The fields of a `RectTransform`.
struct Place {
    Vec2 anchorMin, anchorMax, pivot, position, size;
};
/// Lays the element's own `anchor` point on its parent's, then moves it by `offset` (y up). It scales and turns about
/// its middle.
inline Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, kCenter, offset + (kCenter - anchor) * size, size};
}
/// Covers the part of the parent between two anchors, less a margin.
inline Place Span(Vec2 anchorMin, Vec2 anchorMax, float margin = 0) {
    return {anchorMin, anchorMax, kCenter, {0, 0}, Vec2(-2 * margin)};
}
inline Place Stretch(float margin = 0) {
    return Span(kBottomLeft, kTopRight, margin);
}
void SetPlace(SceneObject& element, const Place& place);

/// An empty element, to hold others.
SceneObject& AddGroup(SceneObject& parent, std::string name, const Place& place = Stretch());
/// Invisible, but stops touches: a look area, or a shield.
SceneObject& AddTouchArea(SceneObject& parent, std::string name, const Place& place = Stretch());
GridLayout& AddGrid(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize,
                    int columns = GridLayout::kOneRow, Vec2 spacing = {16, 16});

// Pictures and texts let touches through; cards and dimmers stop them.
Image& AddImage(SceneObject& parent, std::string name, const Place& place, const Art& art = {});
/// Keeps the sprite's proportions. It shows nothing until it has a sprite.
Image& AddPicture(SceneObject& parent, std::string name, const Place& place, std::shared_ptr<const Sprite> sprite = {});
Image& AddIcon(SceneObject& parent, std::string name, const Place& place, Icon icon, Color color = kWhite);
Image& AddGlow(SceneObject& parent, std::string name, const Place& place, Color color = palette::kYellow);
Image& AddCard(SceneObject& parent, std::string name, const Place& place, Color color = kWhite);
/// Darkens all that lies behind.
Image& AddDimmer(SceneObject& parent);

/// Ink, for a popup or a card.
Label& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, float fontSize = 28);
/// Outlined, for over the world or a colour.
Label& AddTitle(SceneObject& parent, std::string name, const Place& place, std::string text, float fontSize = 36,
                Color color = kWhite);
/// An outlined line that stands in the world facing the camera, its letters `height` metres tall. Its parent is the
/// new world canvas, which is the object to move.
Label& AddWorldText(SceneObject& parent, std::string name, Vec3 localPosition, std::string text, float height = 0.3f,
                    Color color = kWhite);

struct ButtonStyle {
    Color color = palette::kBlue;
    /// Left of the caption on a wide button, above it on others. They are the children "icon" and "caption".
    Icon icon = Icon::None;
    std::string caption;
    bool round = false;
    /// Bound to the button, and shown on it where there is no touch screen.
    std::optional<Key> key;
    /// Off for the controls of play, which have sounds of their own.
    bool audible = true;
};
Button& AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonStyle& style);
/// Bare ink text, for the quiet choice: "No thanks".
Button& AddTextButton(SceneObject& parent, std::string name, const Place& place, std::string caption);
/// A card that can be pressed, to be filled with pictures and texts.
Button& AddCardButton(SceneObject& parent, std::string name, const Place& place, Color color = kWhite);
/// A dark sweep over a round or square button; set its `fillAmount`, which begins at 0.
Image& AddCooldown(Button& button, std::string name);

struct Popup {
    Image& dimmer;
    /// The cream panel: the parent for what the popup says, and the thing to scale. The ribbon covers its top 44 units.
    SceneObject& content;
    Label& title;
    /// "btnClose", bound to Escape. Switch its object off for a popup that has none.
    Button& close;
    /// On `root`.
    CanvasGroup& group;
};
/// Makes `root`, a canvas or an element under one, a popup that covers its parent.
Popup AddPopup(SceneObject& root, std::string title, Vec2 size, Color ribbon = palette::kBlue);

/// Set `fill.fillAmount` and `label.text`.
struct Gauge {
    SceneObject& object;
    Image& fill;
    Label& label;
};
Gauge AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color color = palette::kYellow);
Gauge AddCountdownRing(SceneObject& parent, std::string name, const Place& place, Color color = palette::kOrange);

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, Color color = palette::kMint);
Joystick& AddJoystick(SceneObject& parent, std::string name,
                      const Place& place = At(kBottomLeft, {64, 48}, {200, 200}));
TextField& AddTextField(SceneObject& parent, std::string name, const Place& place, std::string placeholder = {});
/// A masked grid that scrolls up and down, or sideways when it is one row. Put the items under `content->object`.
ScrollView& AddScrollGrid(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, int columns,
                          Vec2 spacing = {16, 16});

}  // namespace engine::ui
