/*
 * Runs a scene change as one coroutine: fade in, let the scene activate, wait out the minimum
 * duration, fade out. Both overloads of Load go through Begin, which drops a request while the
 * flag of a running transition is set.
 */
#include "framework/scene-loader/SceneLoader.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace Ostrel {
namespace {

/// The share of the progress that loading takes; the rest belongs to the minimum duration.
constexpr float kLoadSceneProgressMax = 0.7f;

}  // namespace

template <class SceneId>
void SceneLoader::Begin(SceneId scene) {
    if (_isTransiting) return;
    Guarded(this, [&] { RunTask(this, Transition(Scenes::Load(scene))); });
}

void SceneLoader::Load(std::string_view sceneName) {
    Begin(sceneName);
}

void SceneLoader::Load(int sceneBuildIndex) {
    Begin(sceneBuildIndex);
}

Task SceneLoader::Transition(std::shared_ptr<SceneLoad> load) {
    // Held back until the fade-in is over, so that the scene does not change in view.
    load->allowActivation = false;
    object.SetActive(true);
    _isTransiting = true;
    try {
        co_await FadeIn();
        co_await WaitForScene(load);
    } catch (...) {
        LogCurrentException(this);
    }
    load.reset();  // withdraws a load that is still held back
    _eventFadeOutStart.RaiseGuarded();
    co_await RealSeconds(_fadeOutDuration);
    _eventFadeOutEnd.RaiseGuarded();
    // Cleared last, so a request made while the event above is raised is still dropped.
    _isTransiting = false;
}

Task SceneLoader::FadeIn() {
    _onLoadProgress.Raise(0);
    _eventFadeInStart.Raise();
    co_await RealSeconds(_fadeInDuration);
    _eventFadeInEnd.Raise();
}

Task SceneLoader::WaitForScene(std::shared_ptr<SceneLoad> load) {
    const double startedAt = Time::RealNow();
    load->allowActivation = true;
    for (float reported = 0;;) {
        if (load->progress != reported) {
            reported = load->progress;
            _onLoadProgress.Raise(kLoadSceneProgressMax * reported);
        }
        if (load->isDone) break;
        co_await NextFrame();
    }
    if (load->failed) co_return;  // the engine has logged why
    Resources::ReleaseUnused();

    const auto remaining = static_cast<float>(_loadMinDuration - (Time::RealNow() - startedAt));
    // When no time remains the loop is skipped, and nothing is divided by zero. With 2 seconds
    // remaining, 0.5 elapsed reports 0.7 + 0.3 * 0.25 = 0.775.
    for (float elapsed = 0; elapsed < remaining;) {
        elapsed += Time::RealDelta();
        co_await NextFrame();
        _onLoadProgress.Raise(LerpUnclamped(kLoadSceneProgressMax, 1.0f, elapsed / remaining));
    }
    _onLoadProgress.Raise(1);
}

}  // namespace Ostrel
