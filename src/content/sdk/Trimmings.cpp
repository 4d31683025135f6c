/*
 * Adds the decorations shared by the SDK screens. The two animations loop without end in real
 * time, and no handle to them is returned.
 */
#include "content/sdk/Trimmings.h"

namespace content::trimmings {

void AddAdTag(SceneObject& parent, const ui::Place& place) {
    const Art pill{Art::Shape::Flat, palette::kInk.WithAlpha(0.75f), Art::kRound};
    SceneObject& tag = ui::AddImage(parent, "tag", place, pill).object;
    // The lettering scales with the tag: a height of 40 gives a text size of 24.
    ui::AddText(tag, "txtTag", ui::Stretch(), "Ad", 0.6f * place.size.y).color = kWhite;
}

void AddSunburst(SceneObject& parent, Color color, Vec2 centre) {
    constexpr float kSecondsPerTurn = 40;
    ui::AddImage(parent, "backdrop", ui::Stretch(), {Art::Shape::Plain, color}).raycastTarget = true;
    Image& rays = ui::AddImage(parent, "rays", ui::At(ui::kCenter, centre, {500, 500}), {Art::Shape::Rays});
    rays.color.a = 0.4f;
    rays.transform.SetLocalScale(Vec3(3));
    // A full turn ends at the angle where it began, so the mode must allow rotation by 360
    // degrees. Linear easing hides the seam between turns.
    tween::LocalRotate(rays.transform, {0, 0, -360}, kSecondsPerTurn, tween::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetRealTime();
}

void Bob(SceneObject& element, float height, float seconds, float delay) {
    // Yoyo plays the move backwards every second time, so one trip up and down takes twice
    // `seconds`.
    tween::LocalMove(element.transform, {0, height, 0}, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(delay)
        .SetRealTime();
}

}  // namespace content::trimmings
