#pragma once

#include "Scripts/Game.h"
#include "engine/render/Material.h"

namespace Game {

/// Draws a white line round every mesh on and below its object, while switched on.
class OutlineObject final : public Component {
public:
    void SetOutline(bool enable) const;

    /// Scene data only: the line is always white.
    Color outlineColor = kWhite;
    /// Of each outline's copy of its mesh, about the mesh's origin.
    float outlineScale = 1.05f;
    Shader shader = Shader::Outline;
    /// As long as the list of meshes and filled from the front, so it may end in empty places.
    std::vector<Ref<SceneObject>> outlineObjects;

private:
    void OnCreate() override;
    void CreateOutline();
};

}  // namespace Game
