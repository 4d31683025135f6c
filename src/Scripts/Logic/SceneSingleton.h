#pragma once

#include "Scripts/Game.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

/// A singleton that ends with its scene, unless the scene data says otherwise.
template <class T>
class SceneSingleton : public MonoSingleton<T> {
public:
    [[nodiscard]] bool PersistAcrossScenes() const override { return persistAcrossScenes; }

    bool persistAcrossScenes = false;
};

}  // namespace Game
