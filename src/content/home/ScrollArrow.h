#pragma once

#include "content/Content.h"
#include "engine/ui/ScrollView.h"

namespace content {

/// A button at one end of a row, shown while there is more to see that way: `side` is -1 for the left, 1 for the right.
void AddScrollArrow(SceneObject& area, ScrollView& row, float side, float height);

}  // namespace content
