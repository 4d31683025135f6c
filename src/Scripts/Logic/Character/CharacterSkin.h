#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/MiniGame/MiniGameType.h"
#include "Scripts/Logic/Skin/SkinConfig.h"

namespace engine {
class Animator;
class MeshRenderer;
class RigidBody;
}  // namespace engine

namespace Game {

class Character;

/// A character's visible model, on the model's root.
class CharacterSkin final : public Component {
public:
    /// Does nothing without a skin. Works before the model's hooks have run.
    void ChangeSkin(const SkinRef& skin);
    /// Places the character's motor at `_pos`.
    void SetPos(Character& character) const;
    void SetRagdollActive(bool active);
    void ActivateRagdoll(Vec3 force, Vec3 position);
    /// Throws the rag doll of the character on the parent object, and stands it up again a little later.
    void TestRagdoll();

    /// Its last material is the body's; of several, the first is the fur's.
    Ref<MeshRenderer> skinRenderer;
    /// Hats and shapes, of which a skin shows one or none.
    std::vector<Ref<SceneObject>> modelSkins;
    /// Whose skins fit this model.
    MiniGameType miniGameType = MiniGameType::EasyDadi;
    /// Where the body stands up after a knock-back; none for the model's origin.
    Ref<Transform> _pos;

    // Collected at the start.
    std::vector<Ref<RigidBody>> ragdollBodies;
    Ref<Animator> animator;

private:
    void OnStart() override;
};

}  // namespace Game
