#pragma once

namespace content::fish {

/// The fish mode: the reef, the player, the bots' haunts and the item points.
void BuildScene();

}  // namespace content::fish
