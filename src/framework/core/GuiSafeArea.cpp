#include "framework/core/GuiSafeArea.h"

namespace Ostrel {

Ref<engine::RectTransform> GuiSafeArea::RectTransform() {
    if (!_rectTransform) _rectTransform = object.GetOrAdd<engine::RectTransform>();
    return _rectTransform;
}

void GuiSafeArea::OnUpdate() {
    if (_refreshOnUpdate) Refresh();
}

void GuiSafeArea::Refresh() {
    const Screen& screen = Screen::Current();
    const Vec2Int size(screen.width, screen.height);
    if (screen.SafeArea() == _lastSafeArea && size == _lastScreenSize && screen.GetOrientation() == _lastOrientation)
        return;
    _lastScreenSize = size;
    _lastOrientation = screen.GetOrientation();
    Apply(screen.SafeArea());
}

void GuiSafeArea::Apply(Rect area) {
    _lastSafeArea = area;
    const Vec2 size = _lastScreenSize;
    if (!_conformX) area = {0, area.y, size.x, area.height};
    if (!_conformY) area = {area.x, 0, area.width, size.y};
    if (size.x <= 0 || size.y <= 0) return;

    const Vec2 low = area.Min() / size;
    const Vec2 high = area.Max() / size;
    if (!glm::all(glm::greaterThanEqual(Vec4(low, high), Vec4(0)))) return;
    RectTransform()->anchorMin = low;
    RectTransform()->anchorMax = high;
}

}  // namespace Ostrel
