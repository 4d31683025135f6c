#pragma once

#include "content/course/Piece.h"
#include "content/course/pieces/Timing.h"

// What the pieces that have to be timed share.
namespace content {

/// A device that kills whoever touches the colliders that it is given.
SceneObject& AddKiller(Piece& piece, std::string name, Vec3 position);

/// Makes the `index`th sweeper of a walkway, over the point `at` of its floor.
using SweeperMaker = std::function<Threat(Vec3 at, int index)>;

/// A straight floor with sweepers across it and a place to wait between each two.
void LayWalkway(Piece& piece, float width, const SweeperMaker& make);

}  // namespace content
