#pragma once

namespace content {

/// "MiniGame_GoosedTower": the climb up the inside of an open round tower.
void BuildTowerScene();

}  // namespace content
