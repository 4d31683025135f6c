#pragma once

#include "Scripts/Game.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Game {

/// An effect whose animator waits in its first state and has a second one, `kState`, to play.
class FishEffect : public Component {
public:
    static constexpr const char* kState = "Play";

    /// From the beginning, also when it is still playing.
    virtual void PlayAnimation();

    Ref<Animator> _animation;
};

/// The crumbs of an eaten fish.
class AnimMeatBreak final : public FishEffect {};

/// A pair of jaws that snap shut.
class FishBite final : public FishEffect {
public:
    void PlayAnimation() override;
    void StopAnimation() { ShowJaws(false); }

    Ref<SceneObject> up;
    Ref<SceneObject> down;

private:
    void ShowJaws(bool shown);
};

/// Keeps a level label turned to the camera.
class TextLevelFish final : public Component {
    void OnUpdate() override;
};

/// Marks a fish's mouth.
class FishEat final : public Component {};

}  // namespace Game
