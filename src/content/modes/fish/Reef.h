#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/math/Math.h"

// The reef is a round lagoon about the origin, with its sand at height 0.
namespace content::fish {

/// No fish gets further out or higher up than these.
inline constexpr float kReefRadius = 54;
inline constexpr float kReefHeight = 16;
/// In a cove behind an arch, out of sight of the bots on their rounds.
inline constexpr Vec3 kStartPoint{0, 4, -45};

/// A square of open water that bots visit, turned to face the middle of the reef.
struct Haunt {
    Vec3 centre;
    /// It is also a spawn zone.
    bool spawns;
};
inline constexpr float kHauntSize = 15;

std::vector<Haunt> Haunts();
/// Beside the bots' rounds, so that a hunt is seldom interrupted by an offer.
std::vector<Vec3> ItemPlaces();

/// The water, the light, the scenery and the walls.
void BuildReef();

/// The point at that bearing and distance from the middle.
inline Vec3 Polar(float degrees, float distance, float height = 0) {
    return Euler(0, degrees, 0) * Vec3(0, height, distance);
}

}  // namespace content::fish
