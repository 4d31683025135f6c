#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace engine {

struct ThumbnailOptions {
    Vec2Int size{256, 256};
    /// Where the camera stands: 0 is straight in front of a model that faces +z, positive is round to its right.
    float yaw = 30;
    /// How far the camera looks down.
    float pitch = 15;
    /// At 1 the model just fits.
    float zoom = 1;
    Color background = kClear;
};

/// A picture of the meshes in `model`, which is built without running its hooks. The picture stays blank until a
/// frame that shows it is drawn, so one that nobody sees costs next to nothing.
std::shared_ptr<Sprite> MakeThumbnail(Template model, const ThumbnailOptions& options = {});

}  // namespace engine
