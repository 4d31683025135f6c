#include "Scripts/Logic/MiniGame/MiniGameSelection.h"

#include "Scripts/Factory/FactoryMiniGame.h"
#include "Scripts/Logic/MiniGame/MiniGameSelectionItem.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace Game {
namespace {

/// Where the list comes to rest, in pixels.
constexpr float kRestX = 40;
constexpr float kSlideSeconds = 1;

/// Further to the left by the items that do not fit on the screen.
float StartX() {
    constexpr float kItems = 5;
    constexpr float kItemPitch = 380;
    constexpr float kItemWidth = 370;
    const float visibleWidth = Screen::Current().Size().x / Canvas::ScreenScale();
    return kRestX - (kItems - visibleWidth / kItemPitch) * kItemWidth;
}

}  // namespace

void MiniGameSelection::OnStart() {
    for (const MiniGameRef& config : FactoryMiniGame::Configs()) {
        miniGameSelectionItemPref.Instantiate(content->object).Get<MiniGameSelectionItem>()->SetUp(config);
    }
    SlideIn();
}

void MiniGameSelection::SlideIn() const {
    // The transform's offset is moved, which leaves the anchored position to the scroll view.
    const float laidOutX = content->LocalToScreen({0, 0}).x;
    const auto offsetFor = [&](float x) { return kRight * ((x - laidOutX) / Canvas::ScreenScale()); };
    content->transform.SetLocalPosition(offsetFor(StartX()));
    tween::LocalMove(content->transform, offsetFor(kRestX), kSlideSeconds);
}

}  // namespace Game
