/*
 * Picks one of a wall's styles and stretches them all to the storey's height.
 */
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor.h"

#include "engine/render/MeshRenderer.h"

namespace Game {

void TowerOfHell_Wall::SetHeight(float height, int indexTower) {
    const auto styles = object.Children();
    // With three styles, tower 2 shows child 1 and tower 9 shows child 2.
    const int shown = std::min(std::max(indexTower, 1), static_cast<int>(styles.size())) - 1;
    for (int index = 0; const auto& style : styles) {
        style->SetActive(index++ == shown);
        const Ref<MeshRenderer> renderer = style->Get<MeshRenderer>();
        const float meshHeight = renderer && renderer->mesh ? renderer->mesh->LocalBounds().Size().y : 0;
        if (meshHeight <= 0) continue;
        const Vec3 scale = style->transform.LocalScale();
        // Local bounds leave out the scale, so repeated calls do not add up: height 6 over a mesh
        // of 2 gives 3 each time.
        style->transform.SetLocalScale({scale.x, height / meshHeight, scale.z});
    }
}

}  // namespace Game
