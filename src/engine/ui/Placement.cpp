/*
 * Works out where elements lie and which graphics a canvas shows. A Placement is built from the
 * canvas or screen downwards, Child adding one level at a time from anchors or a parent's grid,
 * then rotation, scale and position. PlaceGraphics starts Collect at a canvas, and Collect walks
 * the tree depth first, passing down the alpha, clip and flags that ancestors impose.
 */
#include "engine/ui/Placement.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"

namespace engine {
namespace {

constexpr float kLeastArea = 1e-8f;
constexpr float kLeastAlpha = 1.0f / 255;

// Puts the pivot at zero: size 100 by 40 with pivot (0, 1) spans (0, -40) to (100, 0).
Rect AboutPivot(Vec2 size, Vec2 pivot) {
    return Rect::Between(-pivot * size, (1.0f - pivot) * size);
}

// At 1920 by 1080 pixels and a scale of 1.5 the rectangle is 1280 by 720 units, with its origin at
// pixel (960, 540).
Placement WholeScreen() {
    const Vec2 pixels = glm::max(Screen::Current().Size(), 0.0f);
    const float scale = Canvas::ScreenScale();
    return {AboutPivot(pixels / scale, Vec2(0.5f)), glm::mat2(scale), pixels / 2.0f};
}

/// In the parent's space.
Rect AreaOf(const SceneObject& element, const RectTransform* rect, const Rect& parent) {
    const Ref<GridLayout> grid = element.Parent() ? element.Parent()->Get<GridLayout>() : nullptr;
    // An enabled grid on the parent overrides the child's anchors and size.
    if (grid && grid->Enabled()) return grid->CellOf(element, parent);
    if (rect == nullptr) return parent;

    // With a parent 400 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5, span is 400, size 380,
    // the pivot lands at 200 and low at 10: an inset of 10 on both sides. Size grown to fit a grid
    // spreads about the same pivot.
    const Vec2 span = (rect->anchorMax - rect->anchorMin) * parent.Size();
    Vec2 size = glm::max(span + rect->sizeDelta, 0.0f);
    if (const auto own = element.Get<GridLayout>(); own && own->growToFit) size = glm::max(size, own->ContentSize());
    const Vec2 pivot = parent.Min() + rect->anchorMin * parent.Size() + span * rect->pivot + rect->anchoredPosition;
    const Vec2 low = pivot - rect->pivot * size;
    return {low.x, low.y, size.x, size.y};
}

// The state comes by value, so what an element imposes reaches its descendants but not its
// siblings.
void Collect(const SceneObject& element, PlacedGraphic state, PlacedFor purpose, std::vector<PlacedGraphic>& list) {
    if (const auto group = element.Get<CanvasGroup>(); group && group->Enabled()) {
        state.alpha *= Clamp01(group->alpha);
        // The flags can only be turned off on the way down; a group inside a blocked one cannot
        // switch them on again.
        state.blocksRaycasts &= group->blocksRaycasts;
        state.interactable &= group->interactable;
    }
    if (purpose == PlacedFor::Picture) {
        if (state.alpha < kLeastAlpha) return;
        if (const auto button = element.Get<Button>()) state.greyed |= !button->interactable;
        if (const auto rect = element.Get<RectTransform>()) {
            Placement& placement = state.placement;
            // Scales about the centre of the rectangle, not its pivot. The origin must move first,
            // while ToScreen still uses the unscaled basis.
            placement.origin = placement.ToScreen(placement.rect.Center() * (1 - rect->drawScale));
            placement.basis *= rect->drawScale;
        }
    }
    // Added before the children, so a parent is drawn behind them, and before the mask below, so a
    // mask does not clip its own object's graphic.
    if (const auto graphic = element.Get<Graphic>(); graphic && graphic->IsRunning()) {
        list.emplace_back(state).graphic = graphic.Get();
    }
    if (element.ChildCount() == 0) return;

    const Placement own = state.placement;
    if (const auto mask = element.Get<RectMask>(); mask && mask->Enabled()) {
        state.clip = state.clip ? Intersection(*state.clip, own.ScreenBox()) : own.ScreenBox();
    }
    for (size_t i = 0; i < element.ChildCount(); ++i) {
        const SceneObject& child = element.Child(i);
        // A nested canvas is left to its own PlaceGraphics call.
        if (!child.IsActive() || child.Get<Canvas>()) continue;
        state.placement = own.Child(child);
        Collect(child, state, purpose, list);
    }
}

}  // namespace

Placement Placement::Of(const SceneObject& element) {
    if (const auto canvas = element.Get<Canvas>()) {
        if (canvas->space == Canvas::Space::Screen) return WholeScreen();
        return {AboutPivot(canvas->rect.sizeDelta, canvas->rect.pivot)};
    }
    return OfParent(element).Child(element);
}

Placement Placement::OfParent(const SceneObject& element) {
    return element.Parent() ? Of(*element.Parent()) : WholeScreen();
}

Placement Placement::Child(const SceneObject& element) const {
    const Ref<RectTransform> own = element.Get<RectTransform>();
    const Rect area = AreaOf(element, own.Get(), rect);
    const Vec2 pivot = own ? own->pivot : Vec2(0.5f);
    const Transform& pose = element.transform;
    // The columns are the element's turned and scaled axes flattened to two dimensions, so a turn
    // out of the plane shows as foreshortening.
    const glm::mat2 turn(Vec2(pose.LocalRotation() * kRight) * pose.LocalScale().x,
                         Vec2(pose.LocalRotation() * kUp) * pose.LocalScale().y);
    return {AboutPivot(area.Size(), pivot), basis * turn,
            ToScreen(area.Min() + pivot * area.Size() + Vec2(pose.LocalPosition()))};
}

std::optional<Vec2> Placement::ToLocal(Vec2 screen) const {
    if (std::abs(glm::determinant(basis)) < kLeastArea) return {};
    return glm::inverse(basis) * (screen - origin);
}

Rect Placement::ScreenBox() const {
    // Half the size of the upright box round the turned rectangle: 100 by 40 turned a quarter
    // gives a reach of (20, 50).
    const Vec2 reach = (glm::abs(basis[0]) * rect.width + glm::abs(basis[1]) * rect.height) / 2.0f;
    const Vec2 middle = ToScreen(rect.Center());
    return Rect::Between(middle - reach, middle + reach);
}

bool PlacedGraphic::IsVisible() const {
    if (alpha * graphic->color.a < kLeastAlpha || std::abs(glm::determinant(placement.basis)) < kLeastArea)
        return false;
    return !clip || clip->Overlaps(placement.ScreenBox());
}

void PlaceGraphics(const Canvas& canvas, PlacedFor purpose, std::vector<PlacedGraphic>& list) {
    Collect(canvas.object, {.placement = Placement::Of(canvas.object)}, purpose, list);
}

}  // namespace engine
