#pragma once

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace content {

/// Has the cast's model on its object hop along some spots and back, for show. With one spot it jumps for joy.
class Hopper final : public Component {
public:
    explicit Hopper(uint64_t seed) : _random(seed) {}

    /// In the parent's space.
    std::vector<Vec3> spots;
    /// The shortest and longest pause between hops, in seconds.
    Vec2 rest{1.5f, 5};
    float height = 0.7f;

private:
    void OnStart() override { StartRoutine(Perform()); }
    Task Perform();
    Task HopTo(Vec3 goal);

    RandomGenerator _random;
};

}  // namespace content
