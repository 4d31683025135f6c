#pragma once

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/scene/SceneObject.h"

// The temple's props. None has a collider; each is placed by the builder's frame, and faces -z.
namespace content::temple {

inline constexpr Color kStone = Color::Hex(0xB9AE9C);
inline constexpr Color kGold = Color::Hex(0xFFC83A);
inline constexpr Color kMoss = Color::Hex(0x3F9C5A);
/// Whatever can be swung on or climbed is this green, and shines a little.
inline constexpr Color kLiana = Color::Hex(0x86E640);

/// Blocks of stone in the x-y plane, standing on the origin and centred on it.
void AddMasonry(Mesh& mesh, Vec2 size, Color color, RandomGenerator& random, bool bevelled = true);

/// A leaf that points down, turned by `roll` degrees.
Shape& Leaf(ModelBuilder& model, Vec3 stalk, float size, float roll, Color color);
void HangingIvy(ModelBuilder& model, Vec3 top, float length, RandomGenerator& random);
/// A pair of eyes that shine through the fog.
void Eyes(ModelBuilder& model, Vec3 centre, float size, Color color);
/// A carved monkey's head about 2 m across, centred on the origin.
void MonkeyHead(ModelBuilder& model, Color stone, Color eyes, float glow = 0);
void Crystals(ModelBuilder& model, Vec3 base, Color color);
/// A burning bowl whose rim is at `rim`.
void FireBowl(ModelBuilder& model, Vec3 rim);

/// Words that stand in the air, for a first-time player.
void AddHint(SceneObject& parent, Vec3 position, std::string text);

}  // namespace content::temple
