#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/HashDictionary.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace Game {

/// Writes the parameters of a body's animator. Without one, nothing here has any effect on the picture.
class CharacterAnimator final : public Component {
public:
    /// `_animator`, or else the first one below this object.
    Ref<Animator> animator();

    /// Damped, so call it in every frame.
    void SetVelocityZ(float value);
    void SetClimbY(float value) { Set(HashDictionary::climbY, value); }
    void SetClimbX(float value) { Set(HashDictionary::climbX, value); }
    void SetJumping(bool on);
    void SetHoldJumping(bool on) { Set("HoldJump", on); }
    void SetFlying(bool on) { Set(HashDictionary::flying, on); }
    void SetSilking(bool on) { Set(HashDictionary::silking, on); }
    void SetJumpingDouble(bool on) { Set(HashDictionary::jumpingDouble, on); }
    void SetClimbing(bool on) { Set(HashDictionary::climbing, on); }
    void SetSwinging(bool on) { Set(HashDictionary::swinging, on); }
    void SetFall(bool on) { Set(HashDictionary::falling, on); }
    void SetClimbWall(bool on) { Set("ClimbWall", on); }

    /// Afterwards it unlocks the `Character` on this object, unless that has died.
    void AnimAttack();
    void AnimSlap();
    void PlayWin();
    void PlayBlock();
    void SetSpeed(float speed);
    void SetAnimator(std::shared_ptr<const AnimatorController> controller);
    void TurnOnExtraLayer();

    Ref<Animator> _animator;

private:
    void Set(AnimatorId parameter, float value);
    void Set(AnimatorId flag, bool on);
};

}  // namespace Game
