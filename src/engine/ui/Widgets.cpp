/*
 * Builds the standard interface elements from scene objects and components. AddGroup underlies
 * them: it makes the child, puts it on the UI layer and lays it out through SetPlace. AddImage,
 * AddText and AddTouchArea add one component to such a group, and the compound widgets are put
 * together from these. No state is kept here; the references handed back point at parts that live
 * in the scene, so they are good only as long as those objects are.
 */
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

using Shape = Art::Shape;

constexpr Color kDimmer = palette::kInk.WithAlpha(0.62f);
constexpr Color kTrough = Color::Hex(0x453F6E);
constexpr Color kSand = Color::Hex(0xEBDCB8);

}  // namespace

// Overwrites all five layout fields, adding the RectTransform if there is none, so it can also lay
// out an existing element anew. The position is that of the pivot: `At(kTop, {0, -60}, {460, 44})`
// arrives here as {0, -82}, the centre being 22 below the top edge.
void SetPlace(SceneObject& element, const Place& place) {
    auto& rect = element.GetOrAdd<RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
}

SceneObject& AddGroup(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& element = parent.AddChild(std::move(name));
    element.layer = Layer::UI;
    SetPlace(element, place);
    return element;
}

SceneObject& AddTouchArea(SceneObject& parent, std::string name, const Place& place) {
    return AddGroup(parent, std::move(name), place).Add<Graphic>().object;
}

GridLayout& AddGrid(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, int columns,
                    Vec2 spacing) {
    auto& grid = AddGroup(parent, std::move(name), place).Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    grid.spacing = spacing;
    return grid;
}

Image& AddImage(SceneObject& parent, std::string name, const Place& place, const Art& art) {
    auto& image = AddGroup(parent, std::move(name), place).Add<Image>();
    image.art = art;
    image.raycastTarget = false;
    return image;
}

Image& AddPicture(SceneObject& parent, std::string name, const Place& place, std::shared_ptr<const Sprite> sprite) {
    Image& image = AddImage(parent, std::move(name), place, {Shape::None});
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    return image;
}

Image& AddIcon(SceneObject& parent, std::string name, const Place& place, Icon icon, Color color) {
    return AddImage(parent, std::move(name), place, Art::Of(icon, color));
}

Image& AddGlow(SceneObject& parent, std::string name, const Place& place, Color color) {
    return AddImage(parent, std::move(name), place, {Shape::Glow, color});
}

Image& AddCard(SceneObject& parent, std::string name, const Place& place, Color color) {
    Image& card = AddImage(parent, std::move(name), place, {Shape::Panel, color});
    card.raycastTarget = true;
    return card;
}

Image& AddDimmer(SceneObject& parent) {
    Image& dimmer = AddImage(parent, "dimmer", Stretch());
    dimmer.color = kDimmer;
    dimmer.raycastTarget = true;
    return dimmer;
}

Label& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, float fontSize) {
    auto& label = AddGroup(parent, std::move(name), place).Add<Label>();
    label.text = std::move(text);
    label.format.fontSize = fontSize;
    label.color = palette::kInk;
    return label;
}

Label& AddTitle(SceneObject& parent, std::string name, const Place& place, std::string text, float fontSize,
                Color color) {
    Label& label = AddText(parent, std::move(name), place, std::move(text), fontSize);
    label.color = color;
    label.format.outline = true;
    return label;
}

Label& AddWorldText(SceneObject& parent, std::string name, Vec3 localPosition, std::string text, float height,
                    Color color) {
    constexpr float kFontSize = 32;
    // The canvas's name is built before `name` is moved into the label below.
    auto& canvas = parent.AddChild(name + "Canvas", localPosition).Add<Canvas>();
    canvas.space = Canvas::Space::World;
    // Makes the font's 32 units measure `height` metres. At 0.3 a unit is 0.009375 m, and the
    // canvas of 384 by 64 units covers 3.6 by 0.6 m.
    canvas.metresPerUnit = height / kFontSize;
    canvas.rect.sizeDelta = Vec2(12, 2) * kFontSize;
    Label& label = AddTitle(canvas.object, std::move(name), Stretch(), std::move(text), kFontSize, color);
    // Wrapping would break the line in two, and shrinking would make the letters smaller than
    // `height`.
    label.format.wrap = label.format.shrinkToFit = false;
    return label;
}

Popup AddPopup(SceneObject& root, std::string title, Vec2 size, Color ribbon) {
    // Replaces whatever place `root` had.
    SetPlace(root, Stretch());
    Image& dimmer = AddDimmer(root);
    Image& panel = AddCard(root, "content", At(kCenter, {0, -16}, size), palette::kCream);
    panel.art.radius = 40;

    // 100 narrower than the panel, within limits: a panel 520 wide gets a ribbon of 420, one under
    // 340 still gets 240, and one over 660 gets 560. The title keeps 58 clear at each end.
    const float ribbonWidth = std::clamp(size.x - 100, 240.0f, 560.0f);
    SceneObject& band =
        AddImage(panel.object, "ribbon", At(kTop, {0, 48}, {ribbonWidth, 92}), {Shape::Ribbon, ribbon}).object;
    Label& heading = AddTitle(band, "txtTitle", At(kTop, {0, -8}, {ribbonWidth - 116, 56}), std::move(title), 42);
    heading.format.wrap = false;

    Button& close = AddButton(panel.object, "btnClose", At(kTopRight, {26, 26}, {68, 68}),
                              {.color = palette::kCoral, .icon = Icon::Close, .round = true});
    // Bound here and not through `ButtonStyle::key`, which would also show the key on the button.
    close.object.Add<KeyBinding>(Key::Escape);
    return {dimmer, panel.object, heading, close, root.GetOrAdd<CanvasGroup>()};
}

Gauge AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& bar = AddImage(parent, std::move(name), place, {Shape::Well, kTrough, Art::kRound}).object;
    Image& fill = AddImage(bar, "fill", Stretch(6), {Shape::Gloss, color, Art::kRound});
    fill.fillAmount = 0;
    return {bar, fill, AddTitle(bar, "label", Stretch(4), "", 28)};
}

// Stacks an ink ring, a face, a track and the fill. The ink ring is wider than the track by kEdge
// on both sides, so it shows as an outline. For a width of 120 the band is 15, the ink ring 23
// thick, and the label 54 high in a box inset by 27.
Gauge AddCountdownRing(SceneObject& parent, std::string name, const Place& place, Color color) {
    constexpr float kEdge = 4;
    // Reads the place's size as the diameter, which holds only when its two anchors coincide; a
    // stretched place has a size of zero or less and gets the least band, 10.
    const float band = std::max(10.0f, std::round(place.size.x / 8));
    SceneObject& ring = AddImage(parent, std::move(name), place, {Shape::Ring, palette::kInk, band + 2 * kEdge}).object;
    AddImage(ring, "face", Stretch(band + 2 * kEdge), {Shape::Flat, kWhite, Art::kRound});
    AddImage(ring, "track", Stretch(kEdge), {Shape::Ring, kSand, band});
    Image& fill = AddImage(ring, "fill", Stretch(kEdge), {Shape::Ring, color, band});
    fill.fill = Image::Fill::Radial;
    Label& label = AddText(ring, "label", Stretch(1.8f * band), "", 3.6f * band);
    return {ring, fill, label};
}

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, Color color) {
    constexpr float kTrackWidth = 28;
    constexpr float kKnobSide = 60;
    SceneObject& root = AddTouchArea(parent, std::move(name), place);
    // A size is compared only where the anchors share one x. Between spread anchors, size.x is a
    // difference from the parent's width and says nothing of the shape, so such a slider lies
    // flat.
    const bool upright = place.anchorMin.x == place.anchorMax.x && place.size.y > place.size.x;
    const Vec2 along = upright ? Vec2(0, 0.5f) : Vec2(0.5f, 0);
    // The negative margin adds 28 to both sides. Across the slider, where the anchors meet, that
    // is the whole thickness; along it, the track runs 14 past each end. A root 300 wide gets a
    // track of 328 by 28.
    const Place trackPlace = Span(kCenter - along, kCenter + along, -kTrackWidth / 2);
    SceneObject& track = AddImage(root, "track", trackPlace, {Shape::Well, kTrough, Art::kRound}).object;
    Image& fill = AddImage(track, "fill", Stretch(5), {Shape::Gloss, color, Art::kRound});
    fill.fill = upright ? Image::Fill::Vertical : Image::Fill::Horizontal;
    Image& knob = AddImage(root, "knob", At(kCenter, {0, 0}, Vec2(kKnobSide)), {Shape::Chunky, kWhite, Art::kRound});
    // The knob is 60 wide and can stick out of a thinner root, whose own graphic stops touches
    // only within its place.
    knob.raycastTarget = true;

    auto& slider = root.Add<Slider>();
    slider.fill = fill;
    slider.knob = knob.rect;
    slider.SetValue(0);
    return slider;
}

TextField& AddTextField(SceneObject& parent, std::string name, const Place& place, std::string placeholder) {
    Image& box = AddImage(parent, std::move(name), place, {Shape::Well, kWhite, 18});
    box.raycastTarget = true;
    Label& label = AddText(box.object, "label", Stretch(), "");
    // Insets the text by 20 at the sides and 4 above and below, which the single margin of Stretch
    // cannot express.
    label.rect.sizeDelta = {-40, -8};
    label.format.alignment = kMidLeft;
    // Typed text stays on one line and is shown as it is, not read as markup.
    label.format.wrap = label.format.richText = false;

    auto& field = box.object.Add<TextField>();
    field.label = label;
    field.placeholder = std::move(placeholder);
    return field;
}

ScrollView& AddScrollGrid(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, int columns,
                          Vec2 spacing) {
    // The view has a graphic of its own, so touches in the gaps between items are stopped as well.
    SceneObject& view = AddTouchArea(parent, std::move(name), place);
    view.Add<RectMask>();
    GridLayout& grid = AddGrid(view, "content", Stretch(), cellSize, columns, spacing);
    // With the pivot in the top left corner, a grid that grows does so to the right and downwards.
    grid.rect.pivot = kTopLeft;
    grid.padding = 8;
    grid.growToFit = true;

    auto& scroll = view.Add<ScrollView>();
    scroll.content = grid.rect;
    // Exactly one direction is on, chosen by the column count; the alignment below is read from
    // it, so it must be set first.
    scroll.horizontal = columns == GridLayout::kOneRow;
    scroll.vertical = !scroll.horizontal;
    grid.alignment = scroll.vertical ? kTop : kCenter;
    return scroll;
}

}  // namespace engine::ui
