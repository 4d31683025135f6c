/*
 * Builds the touch controls out of images, texts and behaviour components. A button is a body
 * image that takes the touches, a face laid out from the body's resolved size and, if it has a
 * key, a binding with a hint cap. Later siblings are drawn over earlier ones, so the order of the
 * calls matters: the hint comes after the face, and a cooldown added later has to be moved beneath
 * the hint, which it finds by its object name.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

using Shape = Art::Shape;

/// A button this many times wider than tall has its icon beside its caption.
constexpr float kWideRatio = 1.5f;
/// The face lies this much above the middle of a button, because of the lip.
constexpr float kFaceLift = 3;

/// Hides its object wherever there is a touch screen.
class KeyHint final : public Component {
    // Set anew at each update, so the hint follows when `hasTouch` changes. The group's alpha
    // covers the cap and everything in it.
    void OnUpdate() override { _group.alpha = Screen::Current().hasTouch ? 0 : 1; }

    CanvasGroup& _group = object.Add<CanvasGroup>();
};

std::string_view NameOf(Key key) {
    // The names must stand in the order of `Key`. A key without an entry here would get an empty
    // name, and a value outside the enumeration makes `at` throw.
    constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames{
        "W", "A", "S", "D", "E", "F", "Up", "Down", "Left", "Right", "Space", "K", "L", "Esc", "Enter", "Backspace"};
    return kNames.at(static_cast<size_t>(key));
}

/// A key cap across the control's bottom edge, or below it when that has a caption.
void AddKeyHint(SceneObject& control, std::string_view keys, bool below = false) {
    // The cap grows with its text: "Esc" makes it 53 wide, "W A S D" 97.
    const Vec2 size(20 + 11 * static_cast<float>(keys.size()), 26);
    SceneObject& cap =
        AddImage(control, "keyHint", At(kBottom, {0, below ? -20 : -12}, size), {Shape::Flat, palette::kInk, 10})
            .object;
    // Inset and radius belong together: 10 - 2.5 = 7.5 keeps the ink rim equally thick round the
    // corners.
    AddImage(cap, "face", Stretch(2.5f), {Shape::Flat, palette::kCream, 7.5f});
    AddText(cap, "key", Stretch(2), std::string(keys), 17).format.wrap = false;
    cap.Add<KeyHint>();
}

void AddFace(SceneObject& button, const ButtonStyle& style, Vec2 size) {
    const bool hasIcon = style.icon != Icon::None;
    const bool hasCaption = !style.caption.empty();
    const float height = size.y;
    Place icon = At(kCenter, {0, kFaceLift}, Vec2(height * (style.round ? 0.58f : 0.66f)));
    Place caption = Stretch(10);
    caption.position.y = kFaceLift + 1;
    float fontSize = std::min(height * 0.44f, 44.0f);

    if (hasIcon && hasCaption && size.x > height * kWideRatio) {
        // Icon and caption are centred as a pair, going by the width of an average letter.
        const float room = icon.size.x + 8;
        // For "Play" on a square-cornered 240 x 80 button the icon is 52.8, the room 60.8 and the
        // font 35.2, so the width is 35.2 * 0.62 * 5 = 109, below the limit of 143. The icon then
        // sits at -58.6 and the caption at 30.4, and the pair reaches 85 to either side.
        const float width =
            std::min(fontSize * 0.62f * static_cast<float>(style.caption.size() + 1), size.x - room - 36);
        icon.position.x = -(width + 8) / 2;
        caption = At(kCenter, {room / 2, caption.position.y}, {width, height - 20});
    } else if (hasIcon && hasCaption) {
        icon = At(kCenter, {0, height * 0.15f}, Vec2(height * 0.52f));
        caption = At(kCenter, {0, height * -0.23f}, {size.x * (style.round ? 0.66f : 0.86f), height * 0.28f});
        fontSize = height * 0.22f;
    }
    if (hasIcon) AddIcon(button, "icon", icon, style.icon);
    if (hasCaption) AddTitle(button, "caption", caption, style.caption, fontSize);
}

}  // namespace

Button& AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonStyle& style) {
    Image& body = AddImage(parent, std::move(name), place, {Shape::Chunky, style.color});
    // In a grid or between anchors, the place alone does not tell the size.
    const Vec2 size = body.rect.Size();
    // Set only now because it depends on the resolved size: 200 x 80 gives 24, and from a shorter
    // side of about 107 the limit of 32 holds.
    body.art.radius = style.round ? Art::kRound : std::min(std::round(std::min(size.x, size.y) * 0.3f), 32.0f);
    body.raycastTarget = true;
    AddFace(body.object, style, size);
    if (style.key) {
        body.object.Add<KeyBinding>(*style.key);
        AddKeyHint(body.object, NameOf(*style.key), !style.caption.empty());
    }
    auto& button = body.object.Add<Button>();
    button.audible = style.audible;
    return button;
}

Button& AddTextButton(SceneObject& parent, std::string name, const Place& place, std::string caption) {
    SceneObject& area = AddTouchArea(parent, std::move(name), place);
    AddText(area, "caption", Stretch(), std::move(caption), 25).color.a = 0.75f;
    return area.Add<Button>();
}

Button& AddCardButton(SceneObject& parent, std::string name, const Place& place, Color color) {
    return AddCard(parent, std::move(name), place, color).object.Add<Button>();
}

Image& AddCooldown(Button& button, std::string name) {
    const Ref<Image> body = button.object.Get<Image>();
    // Takes over the body's radius so that the shade follows its outline; without an image it is
    // round.
    const Art shade{Shape::Flat, palette::kInk.WithAlpha(0.65f), body ? body->art.radius : Art::kRound};
    Image& sweep = AddImage(button.object, std::move(name), Stretch(), shade);
    sweep.fill = Image::Fill::Radial;
    sweep.fillAmount = 0;
    // Takes the hint's place among the siblings, so the shade covers the face while the key stays
    // readable on top.
    if (const auto hint = button.object.Find("keyHint")) sweep.object.SetSiblingIndex(hint->SiblingIndex());
    return sweep;
}

Joystick& AddJoystick(SceneObject& parent, std::string name, const Place& place) {
    constexpr float kThumbMargin = 36;
    SceneObject& pad = AddImage(parent, std::move(name), place, {Shape::Pad}).object;
    // The negative inset extends the touch area 36 units beyond the pad on each side, so a thumb
    // that lands just beside it still counts.
    AddTouchArea(pad, "reach", Stretch(-kThumbMargin));
    AddKeyHint(pad, "W A S D");
    const Art knobArt{Shape::Chunky, Color::Hex(0xF1F3FF), Art::kRound};
    auto& joystick = pad.Add<Joystick>();
    // Knob and reach go by the size written in the place, not the resolved one as for a button, so
    // the place has to state it: 200 gives a knob of 92 and a reach of 64.
    joystick.knob = AddImage(pad, "knob", At(kCenter, {0, 0}, place.size * 0.46f), knobArt).rect;
    joystick.reach = place.size.x * 0.32f;
    return joystick;
}

}  // namespace engine::ui
