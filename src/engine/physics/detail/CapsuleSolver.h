#pragma once

#include <optional>
#include <vector>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics {

/// The geometry of walking: frees, slides, steps and grounds one capsule among the solid colliders. Positions are
/// those of the capsule's object. Up is the world's, however the capsule leans.
class CapsuleSolver {
public:
    /// The room that the capsule keeps around itself.
    static constexpr float kGap = 0.01f;
    /// How far beyond the gap a surface still counts as touched.
    static constexpr float kTouch = 0.02f;

    struct Settings {
        float maxSlopeAngle = 60;
        float maxStepHeight = 0.4f;
        Ref<ICharacterController> controller;
    };
    /// How a slide treats walkable surfaces.
    struct Footing {
        /// The normal of the ground that it walks on.
        std::optional<Vec3> ground;
        bool mayLand = false;
        const Proxy* ignored = nullptr;
    };
    struct SlideResult {
        Vec3 position;
        /// What the obstacles left of the wished motion.
        Vec3 motion;
        bool grounded;
    };

    /// Forgets the surroundings and takes the capsule's shape.
    void Begin(CapsuleCollider& capsule, const Settings& settings);
    /// Takes the shape again after its transform has turned.
    void Fit();
    [[nodiscard]] float SnapDistance() const { return std::max(_settings.maxStepHeight, _shape.radius); }

    /// The nearest position at which the capsule overlaps nothing.
    Vec3 Recover(Vec3 position);
    SlideResult Slide(Vec3 position, Vec3 wish, Footing footing);
    /// Looks that far down, and lowers `position` onto stable ground.
    GroundingReport ProbeGround(Vec3& position, float distance);
    /// Notes what the capsule has run into since `Begin`, with that momentum, and what it touches now.
    void NoteContacts(Vec3 position, Vec3 momentum);

private:
    struct Hit : Separation {
        Proxy* proxy;
    };

    void Cover(const Bounds& region);
    std::optional<Hit> Cast(const Capsule& capsule, Vec3 direction, float length, const Proxy* ignored = nullptr);
    /// Everything nearer than `distance`; holds until the next call.
    const std::vector<Hit>& Near(Vec3 position, float distance);
    std::optional<Hit> Deepest(Vec3 position);
    Vec3 Escape(Vec3 position);

    [[nodiscard]] bool IsWalkable(Vec3 normal) const { return normal.y >= _leastWalkableY; }
    [[nodiscard]] float Feet(Vec3 position) const;
    std::optional<Vec3> WalkableBelow(Vec3 origin, float distance);
    /// Whether the hit can be stood on, with the normal of the surface that would be walked.
    MotorHit Judge(const Hit& hit, Vec3 position);
    MotorHit BestSupport(const Hit& hit, Vec3 position);
    bool StepUp(Vec3& position, Vec3 motion, const Hit& obstacle);

    Proxy* _self = nullptr;
    Settings _settings;
    float _leastWalkableY = 0;
    Capsule _shape;  ///< relative to the position
    std::optional<Bounds> _covered;
    std::vector<Geometry> _pieces;
    std::vector<Proxy*> _owners;  ///< of each piece
    std::vector<Hit> _near;
    std::vector<Hit> _struck;
};

/// `v` tilted into the plane of the ground, with its horizontal part unchanged.
inline Vec3 AlongGround(Vec3 v, Vec3 normal) {
    constexpr float kSheer = 0.05f;
    return normal.y > kSheer ? v - kUp * (Dot(v, normal) / normal.y) : ProjectOnPlane(v, normal);
}

}  // namespace engine::physics
