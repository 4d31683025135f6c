#pragma once

#include "ZorvikSdk/Base.h"
#include "engine/ui/Image.h"

namespace Zorvik {

/// Swaps two views behind a full-screen image that fades in and out again.
class FadeView final : public Component {
public:
    /// Either view may be none.
    void FadeToView(Ref<SceneObject> currentView, Ref<SceneObject> nextView);

    Ref<Image> fadeImage;
    /// Seconds of game time, each way.
    float fadeDuration = 0.5f;

private:
    void OnCreate() override { fadeImage->color.a = 0; }
    Task CrossFade(Ref<SceneObject> currentView, Ref<SceneObject> nextView);
    Task FadeTo(float alpha);
};

}  // namespace Zorvik
