/*
 * Ties the canvases to the app's frame: the constructor hooks the pointer router to the input
 * phase, the atlas clean-up to the present phase and Draw to the overlay's fill event. Draw and
 * Cover both start from ScreenGraphics, one asking for the picture and the other for the touch
 * layout. MoveClear is plain geometry that uses none of this state.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Brush.h"

namespace engine {

Interface::Interface() {
    App::Current().On(Phase::Input).Add(this, [this] { router.Update(); });
    App::Current().On(Phase::Present).Add(this, [] { Global<Atlas>().ClearIfCrowded(); });
    Overlay::EventFill().Add(this, &Interface::Draw);
}

std::vector<PlacedGraphic> Interface::ScreenGraphics(PlacedFor purpose) const {
    // Sorts a copy, because canvases must stay in the order of enabling. The stable sort then lets
    // that order decide between canvases of equal sortOrder.
    std::vector<Ref<Canvas>> sorted = canvases;
    std::erase_if(sorted, [](const Ref<Canvas>& canvas) { return canvas->space != Canvas::Space::Screen; });
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    std::vector<PlacedGraphic> graphics;
    for (const Ref<Canvas>& canvas : sorted) PlaceGraphics(*canvas, purpose, graphics);
    return graphics;
}

const std::vector<Rect>& Interface::Cover() const {
    const Vec2 screen = Screen::Current().Size();
    // Worked out at most once for a frame and screen size, so changes made to the scene after the
    // first call show up in the next frame. A later rebuild overwrites the list that callers hold
    // by reference.
    if (_coverFrame == Time::FrameCount() && _coverScreen == screen) return _cover;
    _coverFrame = Time::FrameCount();
    _coverScreen = screen;
    _cover.clear();
    const float backdrop = screen.x * screen.y / 3;
    for (const PlacedGraphic& placed : ScreenGraphics(PlacedFor::Touch)) {
        if (!placed.graphic->Covers() || !placed.IsVisible()) continue;
        Rect box = placed.placement.ScreenBox();
        if (placed.clip) box = Intersection(box, *placed.clip);
        // The area is measured after clipping, so a huge graphic inside a small mask still counts.
        // On a screen of 1920 by 1080 the limit is 691200 square pixels.
        if (box.width * box.height < backdrop) _cover.push_back(box);
    }
    return _cover;
}

void Interface::Draw(Overlay& overlay) const {
    Brush::DrawAll(overlay, ScreenGraphics(PlacedFor::Picture), Canvas::ScreenScale());
}

std::optional<Vec2> MoveClear(const Rect& box, std::span<const Rect> taken, float margin, Vec2 reach,
                              const Rect& screen) {
    // A hair more, so that an edge laid on an edge does not count as overlapping after rounding.
    constexpr float kHair = 0.01f;
    // The moves that keep it within the screen, and within reach.
    const Vec2 low = glm::max(-reach, screen.Min() - box.Min());
    const Vec2 high = glm::min(reach, screen.Max() - box.Max());
    if (glm::any(glm::greaterThan(low, high))) return std::nullopt;

    // All the ground the box could cover; a rectangle whose margin stays outside it cannot block a
    // permitted move.
    const Rect range = Rect::Between(box.Min() + low, box.Max() + high);
    std::vector<Rect> near;
    for (const Rect& rect : taken) {
        if (rect.Grown(margin).Overlaps(range)) near.push_back(rect.Grown(margin + kHair));
    }
    const auto isClear = [&near](const Rect& moved) {
        return std::ranges::none_of(near, [&moved](const Rect& rect) { return rect.Overlaps(moved); });
    };

    // The shortest way out lays an edge of the box along an edge of one of them, or of the screen, on each axis that
    // it moves along.
    std::vector<float> across{0, low.x, high.x}, along{0, low.y, high.y};
    for (const Rect& rect : near) {
        // For a box from x = 100 to 140 and a grown rectangle from 120 to 200, the candidates are
        // 200 - 100 = 100 to the right and 120 - 140 = -20 to the left.
        across.insert(across.end(), {rect.Max().x - box.x, rect.x - box.Max().x});
        along.insert(along.end(), {rect.Max().y - box.y, rect.y - box.Max().y});
    }
    std::optional<Vec2> best;
    for (const float x : across) {
        for (const float y : along) {
            const Vec2 move(x, y);
            if (glm::any(glm::lessThan(move, low)) || glm::any(glm::greaterThan(move, high))) continue;
            // The cheap length test comes before isClear, which scans all of near. On equal
            // lengths the move found first stays.
            if (best && glm::dot(move, move) >= glm::dot(*best, *best)) continue;
            if (isClear(box.Moved(move))) best = move;
        }
    }
    return best;
}

}  // namespace engine
