#pragma once

#include "framework/core/MonoSingleton.h"

namespace Ostrel {

/// The hub that passes the engine's frame calls and the application's notices on as events.
class MonoCallback final : public MonoSingleton<MonoCallback> {
public:
    [[nodiscard]] bool PersistAcrossScenes() const override { return true; }

    Event<> EventUpdate;
    Event<> EventLateUpdate;
    Event<> EventApplicationQuit;
    Event<bool> EventApplicationPause;
    Event<bool> EventApplicationFocus;
    Event<> EventFixedUpdate;
    /// Raised with the previous and the current scene.
    Event<const SceneInfo&, const SceneInfo&> EventActiveSceneChanged;

private:
    void OnCreate() override {
        MonoSingleton::OnCreate();
        Scenes::EventActiveChanged().Add(this, &MonoCallback::OnActiveSceneChanged);
    }
    void OnDestroy() override {
        MonoSingleton::OnDestroy();
        Scenes::EventActiveChanged().RemoveAll(this);
    }

    void OnUpdate() override { EventUpdate.Raise(); }
    void OnLateUpdate() override { EventLateUpdate.Raise(); }
    void OnFixedUpdate() override { EventFixedUpdate.Raise(); }
    void OnPause(bool pauseStatus) override { EventApplicationPause.Raise(pauseStatus); }
    void OnFocus(bool hasFocus) override { EventApplicationFocus.Raise(hasFocus); }
    void OnQuit() override { EventApplicationQuit.Raise(); }
    void OnActiveSceneChanged(const SceneInfo& previous, const SceneInfo& current) {
        EventActiveSceneChanged.Raise(previous, current);
    }
};

}  // namespace Ostrel
