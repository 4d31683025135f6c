#pragma once

#include "Scripts/Game.h"
#include "engine/animation/Animator.h"

namespace Game {

/// Drives the animator of whichever skin the fish wears.
class FishAnimator final : public Component {
public:
    /// How wide the mouth is open, 0 to 1.
    static constexpr AnimatorId kGape{"Gape"};

    /// The playback speed; a fish at rest still moves its fins.
    void SetSpeed(float speed);
    void SetVelocityZ(float velocity);
    /// Opens the mouth and snaps it shut, at its own pace whatever the playback speed.
    void Snap();

private:
    Ref<Animator> Current();

    Ref<Animator> _animator;
};

}  // namespace Game
