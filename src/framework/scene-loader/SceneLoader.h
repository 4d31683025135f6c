#pragma once

#include "framework/core/MonoSingleton.h"

namespace Ostrel {

/// Changes scenes behind a fade, whose looks its template binds to the events.
///
/// A request during a transition is dropped. One for an unknown scene logs an error and does nothing; a transition
/// that fails logs an error and goes on to the fade-out, so the screen is never left covered.
class SceneLoader final : public MonoSingleton<SceneLoader> {
public:
    void Load(std::string_view sceneName);
    void Load(int sceneBuildIndex);

    [[nodiscard]] bool IsTransiting() const { return _isTransiting; }
    [[nodiscard]] bool PersistAcrossScenes() const override { return true; }

    Event<> _eventFadeInStart;
    Event<> _eventFadeInEnd;
    Event<> _eventFadeOutStart;
    Event<> _eventFadeOutEnd;
    /// From 0 to 1; the last report before the final 1 may overshoot.
    Event<float> _onLoadProgress;

    // Seconds of real time. The minimum counts from the end of the fade-in.
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    float _loadMinDuration = 0;

private:
    template <class SceneId>
    void Begin(SceneId scene);
    Task Transition(std::shared_ptr<SceneLoad> load);
    Task FadeIn();
    Task WaitForScene(std::shared_ptr<SceneLoad> load);

    bool _isTransiting = false;
};

}  // namespace Ostrel
