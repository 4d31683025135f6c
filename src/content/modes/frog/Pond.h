#pragma once

#include "content/course/Theme.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// Lily pads and log rafts that climb above a pond. Its water kills, and lies under everything.
class Pond final : public Theme {
public:
    static constexpr float kWaterLevel = -1;
    static constexpr Color kStalk = Color::Hex(0x3E9B55);
    static constexpr Color kBark = Color::Hex(0x96613C);

    /// A lily pad when round, else a raft of logs.
    void Floor(ModelBuilder& model, const Slab& slab, int serial) const override;
    void Block(ModelBuilder& model, Vec3 size, int serial) const override;
    void CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const override;

    /// The sky, the water, its plants and banks, and a stalk under every `Rooted` object below `root`.
    void Surround(SceneObject& root, std::span<const Vec3> footprint) const;
};

/// Marks a floor that grows out of the pond.
struct Rooted final : Component {
    Rooted(float stalkRadius, Color stalkColor) : radius(stalkRadius), color(stalkColor) {}

    float radius;
    Color color;
};

// Each has its top at the origin.
void LilyPad(ModelBuilder& model, float radius, int serial);
/// Lying along z.
void FallenLog(ModelBuilder& model, Vec3 top, float radius, float length, Color bark = Pond::kBark);

// Each stands on `base`.
void Lotus(ModelBuilder& model, Vec3 base, float size, Color petals);
void Toadstool(ModelBuilder& model, Vec3 base, float size, Color cap);

}  // namespace content
