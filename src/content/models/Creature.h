#pragma once

#include <array>
#include <string>

#include "engine/modelling/ModelBuilder.h"

namespace content {

using namespace engine;

/// The skeleton that the whole cast shares; a creature hangs nothing on the joints that it has no use for. "Arms" are
/// also wings and forelegs. Parents come before their children, and each left joint before its right one.
enum Joint : uint8_t {
    kRoot,
    kBody,
    kHead,
    kEyes,
    kJaw,
    kTail,
    kArmL,
    kArmR,
    kLegL,
    kLegR,
    kMidFrontL,
    kMidFrontR,
    kMidBackL,
    kMidBackR,
    kJointCount
};

/// A creature's sub-meshes. A skin colours the first and the last; the one between keeps its vertex colours.
enum Surface : size_t { kFur, kPlain, kCoat };

/// Where the joints turn, in the model's space; the limbs are those on the right.
struct Pivots {
    Vec3 body, head, eyes, jaw, tail, arm, leg, midFront, midBack;
};

/// An ellipsoid that features are placed on.
struct Oval {
    Vec3 centre;
    Vec3 radii;

    /// The point of the surface that far round to the right of the front, and that far up.
    [[nodiscard]] Vec3 At(float yaw, float pitch) const { return centre + Euler(-pitch, yaw, 0) * kForward * radii; }
};

/// Where clothes go.
struct Fitting {
    Vec3 hat;
    /// Against a head of 0.3 m radius.
    float hatScale = 1;
    Vec3 collar;
    float collarRadius = 0.15f;
    /// Degrees that the collar tips forward.
    float collarTilt = 0;
    /// What markings are painted on, the joint that it follows, and the direction in which they face.
    Oval back;
    Joint backJoint = kBody;
    Vec3 backFacing{0, 1, -0.8f};
};

/// The Euler angles by which a right limb turns for each degree that it swings forward, and that it spreads out.
struct LimbAxes {
    Vec3 swing{-1, 0, 0};
    Vec3 spread{0, 0, 1};
};

/// How a creature departs from the shared motions.
struct Gait {
    /// Seconds for a whole cycle at full speed.
    float stride = 0.5f;
    // At full speed: degrees, but for the bounce in metres.
    float legSwing = 48;
    float armSwing = 50;
    float bounce = 0.07f;
    float roll = 3;
    float lean = 9;
    /// Both legs push together.
    bool hops = false;
    /// Degrees that it rears up to put its forelimbs on a wall or a rope.
    float rearing = 0;
    /// How much longer its arms are when it flies or hangs from them.
    float reach = 1;
    /// How much longer its legs are as it leaves the ground.
    float kick = 1;
    LimbAxes arms;
    LimbAxes legs;
};

/// One of the cast: feet at the origin, facing +z.
struct Creature {
    ModelBuilder model;
    Pivots pivots{};
    Fitting fitting{};
    Gait gait;
    /// What it wears until it is given a skin.
    Color coat;
    Color fur;
};

Creature Spider();
Creature Frog();
Creature Goose();
Creature Deer();
Creature Monkey();
Creature Guardian();
Creature Human();
Creature Prince();
Creature Princess();

/// Where the monkey holds a rope, on the right.
inline constexpr Vec3 kMonkeyHand{0.36f, 0.36f, 0.06f};
inline constexpr Vec3 kMonkeyFoot{0.15f, 0.06f, 0.06f};

}  // namespace content
