#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// Keeps a panel clear of notches and round corners by setting its anchors.
class GuiSafeArea final : public Component {
public:
    Ref<engine::RectTransform> RectTransform();
    /// Applies the safe area, unless it and the screen are as they were the last time.
    void Refresh();

    bool _conformX = true;
    bool _conformY = true;
    bool _refreshOnUpdate = false;

private:
    void OnCreate() override { RectTransform(); }
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;
    void Apply(Rect area);

    Ref<engine::RectTransform> _rectTransform;
    Rect _lastSafeArea;
    Vec2Int _lastScreenSize;
    Screen::Orientation _lastOrientation = Screen::Orientation::AutoRotation;
};

}  // namespace Ostrel
