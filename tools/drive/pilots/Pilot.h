#pragma once

#include <memory>

#include "drive/Hands.h"

namespace drive {

/// Plays one mode. It may read the scene, and acts only through `Hands`.
class Pilot : public Object {
public:
    /// Called before each frame in which no popup or advert is in the way.
    virtual void Steer() = 0;
    /// Called instead while one is; the hands may have let go of everything.
    virtual void Interrupt() {}
    [[nodiscard]] virtual bool Finished() const = 0;
};

/// The pilot for the active scene; null when there is nothing to play there.
std::unique_ptr<Pilot> MakePilot(Hands& hands);

}  // namespace drive
