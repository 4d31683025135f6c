/*
 * Covers the screen, swaps the views while they are hidden, then uncovers it, all in one routine
 * spread over frames.
 */
#include "ZorvikSdk/Scene/FadeView.h"

#include "engine/core/Time.h"

namespace Zorvik {

void FadeView::FadeToView(Ref<SceneObject> currentView, Ref<SceneObject> nextView) {
    object.SetActive(true);
    StartRoutine(CrossFade(currentView, nextView));
}

Task FadeView::CrossFade(Ref<SceneObject> currentView, Ref<SceneObject> nextView) {
    co_await FadeTo(1);
    if (currentView) currentView->SetActive(false);
    if (nextView) nextView->SetActive(true);
    co_await FadeTo(0);
}

Task FadeView::FadeTo(float alpha) {
    const float start = fadeImage->color.a;
    // A duration of zero skips the loop and sets the target at once.
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Time::Delta();
        fadeImage->color.a = Lerp(start, alpha, elapsed / fadeDuration);
        co_await NextFrame();
    }
    // The last step can overshoot `fadeDuration`, so the exact target is set here.
    fadeImage->color.a = alpha;
}

}  // namespace Zorvik
