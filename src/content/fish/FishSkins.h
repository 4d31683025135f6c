#pragma once

#include <string>

namespace content::fish {

inline constexpr const char* kLevelTable = "Fish/Levels.csv";

/// Under this name `Resources` holds a level's skin template and its picture.
std::string SkinName(int level);
void RegisterSkins();

}  // namespace content::fish
