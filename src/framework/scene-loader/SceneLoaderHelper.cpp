/*
 * Every request reaches the loader through one accessor, which sees to its creation before it asks
 * for the instance. A reload is a load of the active scene by its build index.
 */
#include "framework/scene-loader/SceneLoaderHelper.h"

#include "framework/core/ExtensionsGameObject.h"
#include "framework/scene-loader/SceneLoader.h"

namespace Ostrel::SceneLoaderHelper {
namespace {

struct LazyInit {
    LazyInit() { Create(SceneLoaderSos::Prefab()); }
};

SceneLoader& Loader() {
    Global<LazyInit>();
    return *SceneLoader::Instance();
}

}  // namespace

void Load(int sceneBuildIndex) {
    Loader().Load(sceneBuildIndex);
}

void Load(std::string_view sceneName) {
    Loader().Load(sceneName);
}

void Reload() {
    Load(Scenes::Active().buildIndex);
}

}  // namespace Ostrel::SceneLoaderHelper
