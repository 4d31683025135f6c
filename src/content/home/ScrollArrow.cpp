/*
 * Adds a bobbing arrow button at one end of a scrolling row, which shows while enough of the row
 * is hidden there. `Hidden` measures that part; it decides the visibility and also how far a click
 * scrolls.
 */
#include "content/home/ScrollArrow.h"

#include "content/screens/Flourish.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

class ScrollArrow final : public Component {
public:
    ScrollArrow(ScrollView& row, float side) : _row(row), _side(side) {}

    // Goes right to the end: the left arrow moves the content by plus the hidden length, the right
    // one by minus.
    void Scroll() { _row->Glide({-_side * Hidden(), 0}); }

private:
    void OnLateUpdate() override {
        constexpr float kWorthShowing = 50;
        // Switches the button, the slot's first child, and not the slot, whose own updates have to
        // go on for the arrow to return.
        object.Child(0).SetActive(Hidden() > kWorthShowing);
    }

    /// How much of the row lies beyond this end.
    [[nodiscard]] float Hidden() const {
        const float passed = _row->Scrolled().x;
        // With a travel of -900 and 300 passed, 600 is left on the right.
        return _side < 0 ? passed : -_row->Travel().x - passed;
    }

    Ref<ScrollView> _row;
    float _side;
};

}  // namespace

void AddScrollArrow(SceneObject& area, ScrollView& row, float side, float height) {
    using namespace ui;
    const bool left = side < 0;
    SceneObject& slot = AddGroup(area, "arrow", At(left ? kBottomLeft : kBottomRight, {-side * 14, height}, {76, 76}));
    auto& nudge = slot.Add<Flourish>();
    nudge.bob = {5, 0, 0};
    nudge.period = 1.2f;
    const ButtonStyle style{
        .color = palette::kYellow, .icon = left ? Icon::ArrowLeft : Icon::ArrowRight, .round = true};
    AddButton(slot, left ? "btnScrollLeft" : "btnScrollRight", Stretch(), style)
        .eventClick.Add(&slot.Add<ScrollArrow>(row, side), &ScrollArrow::Scroll);
}

}  // namespace content
