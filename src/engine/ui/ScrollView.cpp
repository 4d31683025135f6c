#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float kFriction = 3.5f;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kRestingSpeed = 4;
/// Slower than this, the content seems to stand, and a tap is meant for what it hits.
constexpr float kCreepingSpeed = 120;
constexpr float kRestingGap = 0.25f;
constexpr float kWheelStep = 90;
/// The share of a drag that the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;

}  // namespace

Vec2 ScrollView::Travel() const {
    return glm::max(content->Size() - rect.Size(), 0.0f) * Vec2(-1, 1);
}

Vec2 ScrollView::Shifted() const {
    return Vec2(content->transform.LocalPosition()) * Axes();
}

Vec2 ScrollView::Scrolled() const {
    return -(content->anchoredPosition + Shifted()) * Vec2(1, -1);
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    // Either end may come to the view's end as drawn, and the content may rest where its transform has put it.
    const Vec2 low(Travel().x, 0), high(0, Travel().y);
    const Vec2 shift = Shifted();
    return glm::clamp(position, glm::min(low, low - shift), glm::max(high, high - shift));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 travel = Travel();
    const Vec2 at = content->anchoredPosition + Shifted();
    return {InverseLerp(0, travel.x, at.x), 1 - InverseLerp(0, travel.y, at.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    content->anchoredPosition = Clamped(Travel() * Vec2(position.x, 1 - position.y) * Axes() - Shifted());
    _velocity = {};
}

void ScrollView::Glide(Vec2 distance) {
    _velocity = distance * Axes() * kFriction;
}

bool ScrollView::OnCatch() {
    return Length(std::exchange(_velocity, {})) > kCreepingSpeed;
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    _dragging = true;
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Vec2& at = content->anchoredPosition;
    const Vec2 move = (rect.ScreenToLocal(event.position) - rect.ScreenToLocal(event.position - event.delta)) * Axes();
    const Vec2 within = Clamped(at + move) - Clamped(at);
    at += within + (move - within) * kOverdrag;
    _draggedThisFrame += within;
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(float notches) {
    const Vec2 step = vertical ? Vec2(0, -kWheelStep) : Vec2(kWheelStep, 0) * Axes();
    content->anchoredPosition = Clamped(content->anchoredPosition + step * notches);
    _velocity = {};
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    const Vec2 dragged = std::exchange(_draggedThisFrame, {});
    if (_dragging || dragged != Vec2(0)) {
        _velocity = Lerp(_velocity, dragged / seconds, SmoothingFactor(kVelocitySmoothing, seconds));
        return;
    }
    Vec2& at = content->anchoredPosition;
    if (at == Vec2(0) && _velocity == Vec2(0)) return;

    at += _velocity * seconds;
    const Vec2 beyond = at - Clamped(at);
    const float spring = SmoothingFactor(kSpringBack, seconds);
    at -= Length(beyond) < kRestingGap ? beyond : beyond * spring;
    _velocity *= 1 - (beyond == Vec2(0) ? SmoothingFactor(kFriction, seconds) : spring);
    if (Length(_velocity) < kRestingSpeed) _velocity = {};
}

}  // namespace engine
