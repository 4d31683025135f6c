/*
 * Has each drawable stand in the `Stage` of drawables from being enabled until disabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Stage.h"

namespace engine {

void Drawable::OnEnable() {
    Stage<Drawable>::Enter(this);
}

void Drawable::OnDisable() {
    Stage<Drawable>::Leave(this);
}

}  // namespace engine
