#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Game.h"
#include "engine/core/AssetHandle.h"
#include "engine/tween/Tween.h"

namespace engine {
struct Material;
}

namespace Game {

class TowerOfHell_Character_TransformCheck;
struct Event_Player_Die;

/// Runs the older tower flow, which keeps its progress in `DataTowerOfHell`. No shipped scene has one. It only flies
/// the camera by itself: whoever uses it calls `StartGame` and connects the three handlers.
class TowerOfHell_Master final : public Component {
public:
    /// Begins to watch for the player standing far below the tower.
    void StartGame();
    /// A zero position, or one below the tower, stands for the start point.
    void RevivePlayer(Vec3 position, Quat rotation);

    void StaticBus_Player_Die(const Event_Player_Die& event);
    void GUI_EventSkip();
    void Revive_EventRevive(bool success);

    [[nodiscard]] bool IsReviveShowing() const { return _isReviveShowing; }

    std::shared_ptr<Material> materialFade;
    Ref<Transform> _playerStartPoint;
    float _dropThreshold = 15;           ///< metres below height 0
    float _reviveAfterKillDuration = 2;  ///< game seconds
    // Never loaded.
    std::optional<AssetReference> _reviveView;
    std::optional<AssetReference> _guiView;
    std::vector<Ref<Transform>> pathPoints;

private:
    void OnStart() override;
    void TransformCheck_EventTransformStable(TowerOfHell_Character_TransformCheck& check);
    // This flow has no views of its own, so neither shows anything.
    void SpawnGUIView() {}
    void SpawnReviveView() { _isReviveShowing = true; }
    void ReviveAboveCheckpoint(int index);

    bool _isReviveShowing = false;
    Tween _tween;
};

}  // namespace Game
