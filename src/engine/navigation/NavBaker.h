#pragma once

#include <vector>

namespace engine {

class NavMesh;

/// The path finder's data for the colliders in the mesh's volume; empty when none of them can be walked on. Throws
/// `std::invalid_argument` when the volume holds no cells, or too many.
std::vector<unsigned char> BakeNavigationTile(const NavMesh& settings);

}  // namespace engine
