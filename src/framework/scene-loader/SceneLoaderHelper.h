#pragma once

#include "engine/scene/Template.h"
#include "framework/asset-singleton/ScriptableObjectSingleton.h"

namespace Ostrel {

/// Names the template of the loader object, which must carry a `SceneLoader` on an active object.
class SceneLoaderSos : public ScriptableObjectSingleton<SceneLoaderSos> {
public:
    static constexpr std::string_view kLookupName = "Ostrel.SceneLoader.SceneLoaderSos";

    static const Template& Prefab() { return Instance()->_prefab; }

    Template _prefab;
};

/// Loads through the `SceneLoader`, which it creates from `SceneLoaderSos` on first use.
namespace SceneLoaderHelper {

void Load(int sceneBuildIndex);
void Load(std::string_view sceneName);
void Reload();

}  // namespace SceneLoaderHelper
}  // namespace Ostrel
