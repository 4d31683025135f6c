#pragma once

#include "engine/scene/SceneObject.h"

/// Screens made of the whole widget set, for tests and benchmarks. Each is a new canvas.
namespace support {

engine::SceneObject& AddSampleHud();
engine::SceneObject& AddSamplePopup();
/// Every icon, and the widgets that the other two lack.
engine::SceneObject& AddSampleGallery();

}  // namespace support
