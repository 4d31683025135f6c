#pragma once

namespace content {

/// The names of the cast's templates. Each stands with its feet at the origin, faces +z, and has an `Animator` and a
/// `JointedRenderer` on its root. The playable ones also have a `CharacterSkin`, and wear their first skin
/// until they are given another.
namespace models {

inline constexpr const char* kSpider = "Models/Spider";
inline constexpr const char* kFrog = "Models/Frog";
inline constexpr const char* kGoose = "Models/Goose";
inline constexpr const char* kTowerGoose = "Models/TowerGoose";
inline constexpr const char* kDeer = "Models/Deer";
inline constexpr const char* kHuman = "Models/Human";
/// Also has a `MonkeySkin`.
inline constexpr const char* kMonkey = "Models/Monkey";
/// The temple's chaser, about 2 m tall.
inline constexpr const char* kGuardian = "Models/Guardian";
inline constexpr const char* kPrince = "Models/Prince";
inline constexpr const char* kPrincess = "Models/Princess";

}  // namespace models

/// Puts the templates above, and the materials of their skins, into `Resources`.
void RegisterModels();

}  // namespace content
