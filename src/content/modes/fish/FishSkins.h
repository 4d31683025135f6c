#pragma once

#include <string>

namespace content::fish {

inline constexpr const char* kLevelTable = "Fish/Levels.csv";
/// A template of one fish in mid-water, for the home screen's picture.
inline constexpr const char* kMascot = "Fish/Mascot";

/// Under this name `Resources` holds a level's skin template and its picture.
std::string SkinName(int level);
void RegisterSkins();

}  // namespace content::fish
