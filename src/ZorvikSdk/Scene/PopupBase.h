#pragma once

#include "ZorvikSdk/Base.h"
#include "engine/scene/SceneObject.h"

namespace Zorvik {

/// A popup that zooms in and out. It sits above `root`, so that it keeps running while that is hidden.
class PopupBase : public Component {
public:
    virtual void Show();
    virtual void Hide();
    [[nodiscard]] bool IsShown() const { return _isShown; }
    /// With no animation and no `OnHidden`.
    void ForceHideImmediate();

    /// What is shown and hidden, and the part of it that is scaled.
    Ref<SceneObject> root;
    Ref<SceneObject> popup;
    float animDuration = 0.25f;
    float showStartScale = 0.85f;
    float hideEndScale = 0.85f;
    bool useUnscaledTime = true;
    bool restartOnShow = true;

protected:
    void OnCreate() override { ForceHideImmediate(); }
    // Each runs at the end of its zoom, unless another zoom interrupts it.
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    void StartZoom(float from, float to, std::function<void()> atEnd);
    Task Zoom(float from, float to, std::function<void()> atEnd);
    void SetScale(float scale) const { popup->transform.SetLocalScale(Vec3(scale)); }

    TaskHandle _animRoutine;
    bool _isShown = false;
};

}  // namespace Zorvik
