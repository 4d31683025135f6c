/*
 * Builds ropes part by part and clears them away. `spawn` and `reset` work as one-shot switches
 * read every frame; `Spawn` derives the number of parts from the length and `SetUpRope` takes it
 * from `amount`, and both leave the building to `Stack`.
 */
#include "Scripts/Logic/Monkey/RopeSpawn.h"

#include <stdexcept>

#include "engine/physics/Joint.h"
#include "engine/scene/Scenes.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {
namespace {

void DestroyRopes(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        // The search goes down only through objects without the tag.
        object->tag == "Rope" ? object->Destroy() : DestroyRopes(object->Children());
    }
}

}  // namespace

void RopeSpawn::OnUpdate() {
    // Clearing comes first, so setting both flags replaces the old ropes with a new one.
    if (std::exchange(reset, false)) DestroyRopes(Scenes::Roots());
    if (std::exchange(spawn, false)) Spawn();
}

void RopeSpawn::Spawn() {
    // Written as a negation so that NaN is refused too.
    if (!(partDistance > 0)) throw std::invalid_argument("the distance between a rope's parts must be positive");
    // The cast rounds down: length 1 at 0.21 apart is 4.76, so 4 parts. A length below one
    // distance gives none, and `last` is then empty.
    const Ref<RigidBody> last = Stack(static_cast<int>(static_cast<float>(length) / partDistance), snapFirst);
    if (last && snapLast) last->constraints = Constraints::FreezeAll;
}

void RopeSpawn::SetUpRope() {
    Stack(std::max(amount, 1), true);
}

Ref<RigidBody> RopeSpawn::Stack(int count, bool freezeFirst) {
    Ref<RigidBody> previous;
    for (int i = 1; i <= count; ++i) {
        const Vec3 position = transform.Position() + kUp * partDistance * static_cast<float>(i);
        SceneObject& part = Create(partPrefab, position, Euler(180, 0, 0), parentObject);
        part.name = std::to_string(parentObject->ChildCount());
        if (previous) {
            part.Get<HingeJoint>()->connectedBody = previous;
        } else {
            // The lowest part has nothing beneath it to hang on to, so it loses its hinge.
            RemoveComponent<HingeJoint>(part);
            if (freezeFirst) part.Get<RigidBody>()->constraints = Constraints::FreezeAll;
        }
        previous = part.Get<RigidBody>();
    }
    return previous;
}

}  // namespace Game
