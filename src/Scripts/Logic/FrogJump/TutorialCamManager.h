#pragma once

#include <vector>

#include "Scripts/Game.h"
#include "engine/scene/SceneObject.h"

namespace Game {

/// Flies the camera over the frog course and the goose course, once each, on their first start.
class TutorialCamManager final : public Component {
public:
    /// The camera passes this far above each point.
    static constexpr float kFlightHeight = 3;

    /// Makes the path the course's checkpoints, from the last to the first.
    void GetPathFrormCheckPoint();

    /// The flight takes a second for each.
    std::vector<Ref<Transform>> pathPoints;

private:
    void OnStart() override;
};

}  // namespace Game
