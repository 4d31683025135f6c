#pragma once

#include "engine/core/Time.h"

namespace drive {

/// Runs out in game time.
class Patience {
public:
    explicit Patience(float seconds) : _deadline(engine::Time::Now() + seconds) {}
    [[nodiscard]] bool Lasts() const { return engine::Time::Now() < _deadline; }

private:
    double _deadline;
};

}  // namespace drive
