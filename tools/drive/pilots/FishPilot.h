#pragma once

#include "drive/pilots/Pilot.h"

namespace Game {
class FishAi;
class FishCharacter;
}  // namespace Game

namespace drive {

/// Hunts the best fish that it can eat, gives bigger ones a wide berth, and is done on reaching the last level. One
/// that begins there has nothing to reach, and hunts for as long as it is asked to.
class FishPilot final : public Pilot {
public:
    explicit FishPilot(Hands& hands);

    void Steer() override;
    [[nodiscard]] bool Finished() const override;

private:
    [[nodiscard]] std::vector<Ref<Game::FishCharacter>> OthersInPlay() const;
    [[nodiscard]] float Effort(const Game::FishCharacter& prey) const;
    [[nodiscard]] Vec3 Pursuit() const;
    [[nodiscard]] Vec3 AroundRocks(Vec3 course) const;
    void SwimAlong(Vec3 course);

    Hands& _hands;
    Ref<Game::FishCharacter> _self;
    Ref<Game::FishCharacter> _prey;
    bool _startedAtTheTop;
};

}  // namespace drive
