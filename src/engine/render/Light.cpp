/*
 * Lights stand in their `Stage` while enabled, which is where `Lighting::OfScene` looks for them.
 */
#include "engine/render/Light.h"

#include "engine/render/Stage.h"

namespace engine {

void Light::OnEnable() {
    Stage<Light>::Enter(this);
}

void Light::OnDisable() {
    Stage<Light>::Leave(this);
}

}  // namespace engine
