#pragma once

#include "Scripts/Logic/Character/CharacterKCInput.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

namespace Game {

class FishCharacter;

/// Free swimming on a rigid body, with the speed boost and the bite ray.
class FishMovement final : public Component, public IContactListener {
public:
    /// The stick is read in the camera's frame, so its pitch steers up and down.
    void SetInputs(const CharacterKCInputPlayer& inputs);
    void SetInputs(const CharacterKCInputAI& inputs);

    /// For that much game time. Boosts that overlap multiply.
    void SpeedUp(float seconds);
    /// Ends one boost and starts the skill's cooldown.
    void ResetSkillRequest();

    void LockControl(bool locked) { isLockControl = locked; }
    /// In real time.
    void UnlockControlIn(float seconds);
    void UnLockControl() { LockControl(false); }

    [[nodiscard]] RigidBody& Rb();
    /// From the middle of the body to just beyond its mouth.
    [[nodiscard]] float BiteReach() const;

    void OnCollisionEnter(const Collision& collision) override;

    float maxSpeed = 6;
    float boostUpSpeed = 2;
    float _orientationSharpness = 10;
    LayerMask _layerMaskCharacter = Layer::Fish;
    Ref<SceneObject> fx_bubble;
    /// That of the skin.
    Ref<CapsuleCollider> Capsule;

    bool isReadySkill = true;
    /// While set, the fish is neither turned nor driven.
    bool isLockControl = false;
    /// Keeps it from being bitten.
    bool isSheild = false;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void Turn();
    void Drive();
    void CastBiteRay();
    void PaceAnimation();
    void ShowBoost(bool boosting);

    Ref<RigidBody> _rb;
    Ref<FishCharacter> _character;
    Vec3 _moveInputVector = kZero;
    Vec3 _lookInputVector = kZero;
    /// Where the player's fish faces at rest. A bot has none, and keeps its heading.
    std::optional<Quat> _cameraRotation;
    bool _skillRequest = false;
};

}  // namespace Game
