#pragma once

#include <memory>
#include <vector>

#include "content/Content.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

// What stands round the way up the tower. Its axis is the world's vertical, and the ground is at height 0.
namespace content {

inline constexpr float kTowerRadius = 24;
inline constexpr float kPillarRadius = 2;
inline constexpr int kWallStyles = 3;

/// A `TowerOfHell_Floor` with its open wall, in every style, still to be painted and given its height.
Template TowerStorey();
/// Draws and makes solid the part of the central pillar from `base` up.
void AddPillarDrum(SceneObject& parent, float base, float height, Color color);
/// Only the piers: a body that falls outwards must find no ledge to be stranded on.
void MakePiersSolid(SceneObject& parent, float height);
/// Battlements and turrets on the wall, at that height.
void AddTowerCrown(SceneObject& parent, float height);
/// The sky, the island that the tower stands on and the deadly sea round it.
void AddTowerSurroundings(SceneObject& parent, float towerHeight);

}  // namespace content
