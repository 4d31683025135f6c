/*
 * Dresses a character's model and switches its body between animation and rag doll. The two states
 * exclude each other: the bones are either moved by the animator or loose under physics, and
 * `SetRagdollActive` flips both sides together. The bodies it works on are gathered in `OnStart`.
 */
#include "Scripts/Logic/Character/CharacterSkin.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterRagdoll.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace Game {

void CharacterSkin::OnStart() {
    ragdollBodies = object.GetAllInChildren<RigidBody>();
    animator = object.GetInChildren<Animator>();
}

void CharacterSkin::ChangeSkin(const SkinRef& skin) {
    if (!skin) return;
    auto& materials = skinRenderer->materials;
    // An empty list gets one slot, since `back` on an empty vector is undefined.
    if (materials.empty()) materials.emplace_back();
    materials.back() = skin->Material;
    // With a single slot, first and last are the same, and the fur would overwrite the body's
    // material. Slots between the two keep theirs.
    if (materials.size() > 1) materials.front() = skin->MatFur;
    // An `idModel` outside the list, such as -1, matches no entry and so hides them all.
    for (int i = 0; i < std::ssize(modelSkins); ++i) modelSkins[i]->SetActive(i == skin->idModel);
}

void CharacterSkin::SetPos(Character& character) const {
    character.motor->SetPosition(_pos ? _pos->Position() : transform.Position());
}

void CharacterSkin::SetRagdollActive(bool active) {
    for (const Ref<RigidBody>& body : ragdollBodies) SetLoose(body->object, active);
    if (animator) animator->SetEnabled(!active);
}

void CharacterSkin::ActivateRagdoll(Vec3 force, Vec3 position) {
    Log::Info("ActivateRagdoll");
    // The bodies must stop being kinematic first, or the impulse would have no effect.
    SetRagdollActive(true);
    for (const Ref<RigidBody>& body : ragdollBodies) body->AddForceAtPosition(force, position, ForceMode::Impulse);
}

void CharacterSkin::TestRagdoll() {
    constexpr Vec3 kThrow{0, 5, 10};
    constexpr float kLooseTime = 2.5f;
    const Ref<CharacterMotor> motor = object.Parent()->Get<Character>()->motor;
    // The motor is off while the rag doll flies, so that the two don't both move the character.
    motor->SetEnabled(false);
    ActivateRagdoll(kThrow, transform.Position());
    AfterRealTime(this, kLooseTime, [this, motor] {
        SetRagdollActive(false);
        motor->SetEnabled(true);
        motor->SetPosition(transform.Position());
    });
}

}  // namespace Game
