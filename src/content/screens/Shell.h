#pragma once

#include "content/Content.h"

namespace content {

/// Registers the start-up object and its start hook, the scene loader's fade and the skin pickup.
void RegisterShell();

}  // namespace content
