/*
 * Enabling enters an environment in its `Stage`; `Current` takes the latest from there, or makes a
 * default one where there is none.
 */
#include "engine/render/Environment.h"

#include "engine/render/Stage.h"

namespace engine {

Environment& Environment::Current() {
    const Ref<Environment> latest = Stage<Environment>::Latest();
    return latest ? *latest : SceneObject::Create("Environment").Add<Environment>();
}

void Environment::OnEnable() {
    Stage<Environment>::Enter(this);
}

void Environment::OnDisable() {
    Stage<Environment>::Leave(this);
}

}  // namespace engine
