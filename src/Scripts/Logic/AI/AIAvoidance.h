#pragma once

#include "Scripts/Game.h"
#include "engine/physics/Physics.h"

namespace Game {

class AI;

/// The short rays with which the `AI` on its object feels the way ahead.
class AIAvoidance final : public Component {
public:
    /// A face that is too steep to walk up.
    [[nodiscard]] bool IsObstacleAhead() const { return IsSteepUpTo(_checkBlockEnd); }
    /// The same, always 1 m ahead.
    [[nodiscard]] bool IsObstacleKill() const { return IsSteepUpTo({0, 0.1f, 1}); }
    /// No ground, or ground tagged "Kill".
    [[nodiscard]] bool IsFallAhead() const;
    [[nodiscard]] bool IsCharacterAhead() const { return bool(GetCharacterAhead()); }
    [[nodiscard]] Ref<Collider> GetCharacterAhead() const;

    /// The ray between two points given in `frame`.
    static std::optional<RaycastHit> GetRaycastHit(const Transform& frame, Vec3 start, Vec3 end, LayerMask mask);

    LayerMask _layerMaskCharacter = Layer::Character;
    LayerMask _layerMaskObstacle{Layer::Default, Layer::Ground, Layer::Wall};
    Vec3 _checkBlockStart{0, 0.1f, 0};
    Vec3 _checkBlockEnd{0, 0.1f, 1};
    Vec3 _checkFallStart{0, 0.5f, 0.4f};
    Vec3 _checkFallEnd{0, -0.5f, 0.4f};
    Vec3 _checkCharacterStart{0, 0.1f, 0};
    Vec3 _checkCharacterEnd{0, 0.1f, 1};

private:
    void OnCreate() override;
    [[nodiscard]] bool IsSteepUpTo(Vec3 end) const;

    Ref<AI> _ai;
};

}  // namespace Game
