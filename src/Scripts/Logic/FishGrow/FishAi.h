#pragma once

#include "Scripts/Logic/AI/BotController.h"

namespace engine {
class Label;
}  // namespace engine

namespace Game {

class AiFishFollowWaypoint;
class FishCharacter;

// A fish idles and chases as a land bot does.
using AiFishStateIdle = AIStateIdle;
using AiFishStateChase = AIStateChase;

/// A bot fish's brain, on the parent of its body: it swims straight at its goal, keeps the level label, and revives
/// the body after it has been eaten.
class FishAi final : public BotController {
public:
    FishAi();

    void IdleAi(float seconds) { IdleFor(seconds); }
    bool MoveTo(Vec3 destination) override;
    [[nodiscard]] Vec3 BodyPosition() const override;

    /// A level beyond the last skin is drawn afresh, and the body then wears the one drawn. Returns the level shown.
    int SetTxtLevel(int level);
    /// Both label and skin.
    void SetLevel(int level);

    Ref<Label> txtLv;
    Ref<FishCharacter> character;
    Ref<AiFishFollowWaypoint> aiFishFollowWaypoint;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Character_EventDie();
    void Character_EventRevive();
    void ReviveAtRandom();
};

/// A random point of a random waypoint.
Vec3 RandomFishPosition();

}  // namespace Game
