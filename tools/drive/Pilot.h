#pragma once

#include <memory>

#include "drive/Hands.h"

namespace drive {

/// Plays one mode. It may read the scene, and acts only through `Hands`.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Called before each frame in which no popup or advert is in the way.
    virtual void Steer(Hands& hands) = 0;
    [[nodiscard]] virtual bool Finished() const = 0;
};

/// The pilot for the active scene; null when there is nothing to play there.
std::unique_ptr<Pilot> MakePilot();

}  // namespace drive
