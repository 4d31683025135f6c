#pragma once

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/scene/SceneObject.h"

// What stands about on the farm. Each prop stands on the origin of the builder's frame.
namespace content::farm {

inline constexpr Color kHay = Color::Hex(0xF7CF5C);
inline constexpr Color kWood = Color::Hex(0xC98F55);
inline constexpr Color kDarkWood = Color::Hex(0x8F5F3E);
inline constexpr Color kLeaf = Color::Hex(0x58B847);

/// The colours of one building. Its red is a dull one, far from the colour of danger.
struct Paintwork {
    Color walls;
    Color roof;
};
Paintwork PaintworkOf(int serial);

/// A barn whose doors face -z. Its roof has a level top between two slopes.
struct Barn {
    static constexpr float kRoofRise = 1.4f;

    void Draw(ModelBuilder& model, const Paintwork& paint) const;
    void MakeSolid(SceneObject& object) const;
    [[nodiscard]] float TopWidth() const { return size.x - 2 * kRoofRise; }

    /// Up to the top of the roof.
    Vec3 size;
};

/// A square bale tied with twine. Unlike the others it is placed by its centre.
void Bale(ModelBuilder& model, Vec3 centre, Vec3 size, int serial);
void RoundBale(ModelBuilder& model);
void Pumpkin(ModelBuilder& model);
/// Facing up, with its seeds at the origin.
void SunflowerHead(ModelBuilder& model, float radius);
void Sunflower(ModelBuilder& model);
void Scarecrow(ModelBuilder& model);
void Cow(ModelBuilder& model);
void Sheep(ModelBuilder& model);
void Tractor(ModelBuilder& model);
void Balloon(ModelBuilder& model, Color color);
/// Posts and two rails.
void Fence(ModelBuilder& model, Vec3 from, Vec3 to, float height, float postPitch);
/// Without a roof: something stands on it.
void Silo(ModelBuilder& model, float radius, float height, Color color);

}  // namespace content::farm
