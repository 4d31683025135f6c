#pragma once

#include "Scripts/Logic/Camera/CameraManager.h"
#include "content/Content.h"
#include "engine/camera/Framing.h"

namespace content {

/// The game's camera and ear as a child of `parent`, framing a body of about 1 m from behind and above. For anything
/// else, change the orbits of the result's `_freeLook`.
Game::CameraManager& AddCameraRig(SceneObject& parent, Transform& target, Boom boom = Boom::Keeps);

}  // namespace content
