#pragma once

#include <limits>

#include "Scripts/Logic/Character/CharacterKCInput.h"
#include "engine/physics/CharacterMotor.h"
#include "framework/core/MonoBase.h"
#include "framework/core/StateMachine.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace Game {

class Character;
class CharacterAnimator;
class CharacterAttack;
class CharacterSfx;
class Ladder;
class Rope;
class RopeGrip;

/// How a character moves: it takes an input record every frame and steers the motor in every physics step. It needs
/// a `Character`, `CharacterAnimator`, `CharacterSfx` and `CharacterAttack` on its object.
///
/// Defined by concern in CharacterKC.cpp (states), ...Input, ...Run, ...Jump, ...Climb and ...Swing.
class CharacterKC final : public MonoBase, public ICharacterController {
public:
    enum class State { Default, Climbing, Grapple, Swing, WallClimb };
    enum class StateClimb { Enter, Middle, Exit };
    using StateWallClimb = StateClimb;
    enum class OrientationMethod { TowardsCamera, TowardsMovement };
    enum class OrientationBonusMethod { None, TowardsGravity, TowardsGroundSlopeAndGravity };

    CharacterKC();

    /// Ignored while control is locked.
    void SetInputs(const CharacterKCInputPlayer& input);
    void SetInputs(const CharacterKCInputAI& input);
    /// Locked, the body stops and hangs where it is.
    void LockControl(bool isLocked);
    [[nodiscard]] Vec3 MoveInput() const { return _moveInputVector; }
    [[nodiscard]] bool isSkillDown() const { return _skillRequest; }
    /// Clears the skill request, whatever is passed.
    void SetSkillDown(bool /*ignored*/) { _skillRequest = false; }

    [[nodiscard]] State stateCurrent() const { return _stateMachine.CurrentState(); }
    void SetStateCurrent(State state) { _stateMachine.SetCurrentState(state); }
    void StartSwing(Vec3 anchorPoint, Ref<Rope> rope);
    void StopSwing();
    /// Ends a climb, a swing or a grapple on the spot, and frees the rope.
    void LetGo();
    /// Lets go, and also ends any fall or throw.
    void Halt();
    /// Stands in for another body, which is about to be switched off: in its place, and in the middle of its run or
    /// jump. This one keeps its own facing.
    void TakeOver(CharacterKC& other);

    /// Throws the body in a straight line, away from `source` unless a direction is given.
    void JumpBounce(Vec3 source, float horizontalForce, float upwardForce, Vec3 overrideDirection = kZero);
    /// Added once, in the next step; only in free movement.
    void AddVelocity(Vec3 velocity);
    /// Replaces what is to be added, in any state.
    void AddVelocityHit(Vec3 velocity) { _internalVelocityAdd = velocity; }
    /// Turns the character into the princess, in a puff.
    void ActivePrince(const Transform& target);

    static Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    // Each fills the `_ropeResolution` points of one segment of `line`.
    void DrawBezierSegment(LineRenderer& line, int segmentIndex, Vec3 start, Vec3 control, Vec3 end) const;
    void DrawLinearSegment(LineRenderer& line, Vec3 start, Vec3 end, int segmentIndex) const;

    void UpdateRotation(Quat& rotation, float deltaTime) override;
    void UpdateVelocity(Vec3& velocity, float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void PostGroundingUpdate(float deltaTime) override;
    void AfterCharacterUpdate(float deltaTime) override;
    bool IsColliderValidForCollisions(Collider& collider) override;

    Ref<CharacterMotor> motor;
    std::vector<Ref<Collider>> _ignoredColliders;
    Vec3 gravity{0, -30, 0};  ///< m/s²

    // Running. A sharpness is per second: the gap to the target shrinks e-fold in 1/sharpness seconds.
    float stableMoveSpeedMax = 4.5f;    ///< m/s
    float _stableMoveSharpness = 1000;  ///< per second
    OrientationMethod _orientationMethod = OrientationMethod::TowardsMovement;
    OrientationBonusMethod _orientationBonusMethod = OrientationBonusMethod::TowardsGravity;
    float _orientationSharpness = 10;       ///< per second
    float _orientationBonusSharpness = 10;  ///< per second
    float airMoveSpeedMax = 4.5f;           ///< m/s, square to the character's up
    float _airAccelerationSpeed = 1000;     ///< m/s²
    float _airDrag = 0.1f;                  ///< per second

    // Jumping.
    bool _jumpAllowedWhenSliding = false;
    float jumpUpSpeed = 11;                    ///< m/s
    float jumpUpSpeedMultiple = 1;             ///< a factor on every jump's and fly jump's speeds
    float _jumpScalableForwardSpeed = 0;       ///< m/s at full stick
    float _jumpPreGroundingGraceTime = 0.5f;   ///< seconds for which a press waits for the ground
    float _jumpPostGroundingGraceTime = 0.5f;  ///< seconds off the ground in which a jump still works
    float _jumpUpSpeedHold = 11;               ///< m/s at full charge
    float _jumpScalableForwardSpeedHold = 0;   ///< m/s at full charge
    float _SkillTimeCountDown = 6;             ///< seconds between fly jumps

    // Climbing.
    LayerMask _layerMaskLadder = Layer::Ladder;
    float _ladderClimbSpeed = 5;       ///< m/s
    float _ladderClimbPadding = 0.2f;  ///< metres from the ladder's face
    float _ladderEnterSpeed = 15;      ///< per second, as is the next: a step covers that × its length of what is left
    float _ladderExitSpeed = 15;
    LayerMask _layerMaskWall = Layer::Wall;
    float _wallCheckDistance = 0.6f;  ///< metres above the origin, the height of the probe that finds the ledge
    float _wallClimbSpeed = 4;        ///< m/s
    float _wallStickOffset = 0.4f;    ///< metres from the wall

    // Swinging. Without a grip, the first one below this object is taken.
    Ref<RopeGrip> _monkeySkin;
    int _ropeResolution = 20;  ///< points to a segment of the drawn rope

    // The jetpack.
    bool jetPackEnable = false;
    float jetPackFuel = 0;               ///< 0 to 1
    float _jetpackPower = 30;            ///< m/s²
    float _jetpackDuration = 3;          ///< seconds from full to empty
    float _jetpackRefuelDuration = 1;    ///< seconds from empty to full
    float _jetpackJumpMagnitude = 0.3f;  ///< share of the jump speed at take-off

    // For others to read.
    bool isReadySkill = true;
    bool isFlying = false;
    /// Since the body last stood on stable ground.
    int numJump = 0;
    /// Jumping is locked out, just after a jump.
    bool isX = false;
    /// The charge of the hold jump, 0 to 1.
    float holdTime = 0;
    Vec3 ledgePoint = kZero;
    /// The rope being swung on.
    Ref<Rope> rop;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnStateChanged();
    [[nodiscard]] bool IsStable() const { return motor->GroundingStatus().isStableOnGround; }

    void Steer(Vec3 move, Vec3 cameraDirection);
    void TakeJumpButtons(const CharacterKCInputPlayer& input);
    void RequestJump();

    void TurnFreely(Quat& rotation, float deltaTime);
    void MoveFreely(Vec3& velocity, float deltaTime);
    void Run(Vec3& velocity, float deltaTime);
    void SteerInAir(Vec3& velocity, float deltaTime) const;
    void Fall(Vec3& velocity, float deltaTime);
    void OnLanded();
    /// Whichever of the modes' landing effects the scene has.
    void PlayLandingEffect() const;

    [[nodiscard]] bool StandsWhereItMayJump() const;
    [[nodiscard]] bool MayJump() const;
    void HandleJumps(Vec3& velocity, float deltaTime);
    void Launch(Vec3& velocity, Vec3 push);
    void Jump(Vec3& velocity);
    void HoldJump(Vec3& velocity);
    void MarkJumped();
    void HandleFlyJump(Vec3& velocity);
    void ResetSkillRequest() { isReadySkill = true; }
    void HandleJetpack(Vec3& velocity, float deltaTime);

    void LookForClimb();
    void TryLadder(Ref<Ladder> ladder, Vec3 point, Vec3 normal);
    void TryWall();
    void CheckLadderEnds();
    void CheckWallEnds();
    /// Moves that share of the way in the next step, and returns how far the target is now.
    float Approach(Vec3 target, float share);
    void ClimbLadder(Vec3& velocity, float deltaTime);
    void ClimbWall(Vec3& velocity, float deltaTime);

    void Swing(Vec3& velocity, float deltaTime);
    void ReleaseRope();

    Ref<Character> _character;
    Ref<CharacterAnimator> _animator;
    Ref<CharacterSfx> _sfx;
    Ref<CharacterAttack> _attack;
    StateMachine<State> _stateMachine;

    Vec3 _moveInputVector = kZero;
    Vec3 _lookInputVector = kZero;
    Vec3 _internalVelocityAdd = kZero;
    bool _isControlLocked = false;
    bool _skillRequest = false;
    bool _jetPackRefueling = false;

    bool _jumpRequested = false;
    bool _jumpUpRequested = false;
    bool _jumpConsumed = false;
    bool _jumpedThisFrame = false;
    float _jumpTimeSinceRequested = std::numeric_limits<float>::infinity();
    float _timeSinceLastAbleToJump = 0;
    /// Seconds left of a straight flight that nothing steers.
    float _jumpBounceTime = 0;

    Ref<Ladder> _ladder;
    StateClimb _stateClimb = StateClimb::Enter;
    Vec3 _ladderClimbDirection = kZero;
    Vec3 _ladderClimbLocalPoint = kZero;

    StateWallClimb _stateWallClimb = StateWallClimb::Enter;
    Vec3 _wallNormal = kZero;
    Vec3 _wallPoint = kZero;
    Vec3 _wallRight = kZero;
    Vec3 _wallUp = kZero;

    Vec3 _anchorPoint = kZero;
};

}  // namespace Game
