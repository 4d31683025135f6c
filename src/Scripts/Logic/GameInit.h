#pragma once

#include "Scripts/Game.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

/// The start-up object, there for the whole run: fixes the frame rate, applies the stored volumes and gives every
/// button its click.
class GameInit final : public MonoSingleton<GameInit> {
public:
    /// The start hook.
    static void StartupInit();

    [[nodiscard]] bool PersistAcrossScenes() const override { return true; }

    /// Whether the deer and monkey courses show interstitials at their checkpoints.
    bool isShowInterCheckPoint = true;

private:
    void OnStart() override;
};

}  // namespace Game
