#pragma once

#include "Scripts/Logic/Camera/CameraManager.h"
#include "content/Content.h"

namespace content {

/// How the camera keeps its distance from the body.
enum class Boom {
    /// It rises over the body, or swings round it, rather than come so near that the body fills the picture.
    Keeps,
    /// For a body that goes where the camera looks: it comes in, and turns or tilts by itself only where the body would
    /// otherwise pass the lens, as when it swims at a camera with a rock behind it.
    Steers,
};

/// The game's camera and ear as a child of `parent`, framing a body of about 1 m from behind and above. For anything
/// else, change the orbits of the result's `_freeLook`.
Game::CameraManager& AddCameraRig(SceneObject& parent, Transform& target, Boom boom = Boom::Keeps);

}  // namespace content
