#pragma once

#include "content/models/Skins.h"
#include "engine/render/JointedRenderer.h"

namespace engine {
class AnimatorController;
}  // namespace engine

namespace content {

std::shared_ptr<Material> MakeSkinMaterial(Color color);

/// What all the models of one creature share: its meshes, its outfits and its controller.
class Rig {
public:
    Rig(const Creature& creature, const std::vector<Skin>& skins);
    /// For a creature without skins that has motions of its own.
    Rig(const Creature& creature, std::shared_ptr<const AnimatorController> controller);

    /// Gives `root` its joints, an animator and a renderer, and returns the outfits' objects with the first one shown.
    std::vector<Ref<SceneObject>> Assemble(SceneObject& root) const;

private:
    struct Meshes {
        explicit Meshes(const ModelBuilder& model);

        std::shared_ptr<const Mesh> near;
        std::shared_ptr<const Mesh> far;
    };

    std::vector<Ref<Transform>> AddJoints(SceneObject& root) const;

    Pivots _pivots;
    Meshes _body;
    std::vector<Meshes> _outfits;
    std::vector<std::shared_ptr<Material>> _materials;
    std::shared_ptr<const AnimatorController> _controller;
};

}  // namespace content
