#pragma once

#include <deque>

#include "Scripts/Logic/AI/BotController.h"

namespace Game {

class AIAvoidance;
class Character;

enum class BotType { AI, BotTroll };

/// Runs a land bot towards the goals that its brain gives it, jumping at edges and walls. It needs an `AIAvoidance`
/// on its object.
class AI final : public BotController {
public:
    /// Gives the body a random model in a random skin.
    void InitSkin();
    void Win();
    /// Glides to `point` with the motor off, and from then on to where a `BotTroll` started.
    void MoveTroll(Vec3 point);
    /// Withdraws the wish to jump a little later.
    void ResetJump();

    /// Height does not count towards arriving.
    bool MoveTo(Vec3 destination) override;
    void JumpIfNecessery() override;
    [[nodiscard]] Vec3 BodyPosition() const override;
    [[nodiscard]] bool CanSetOff() const override;

    BotType botType = BotType::AI;
    Ref<Character> character;
    /// A marker under the body that is kept pointing along the ground, so that a slope is no obstacle.
    Ref<Transform> characterFoward;
    float checkRangeModePummix = 5;
    Ref<AIAvoidance> avoidance;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ClearJumps();
    void ChargeJump();
    void ClearObstacle();
    void CrossGap();
    bool ShootWeb();

    Vec3 _posOrigin = kZero;
    /// When the pending `ResetJump`s fall due, in real time. There is one for nearly every frame, too many for timers.
    std::deque<double> _jumpResets;
};

}  // namespace Game
