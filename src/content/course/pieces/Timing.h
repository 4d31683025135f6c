#pragma once

#include <optional>

#include "content/course/Piece.h"
#include "framework/animation-sequence/AnimationSequence.h"

namespace content {

/// Makes `object` a platform that carries its riders through the animation returned.
Ostrel::AnimationSequence& AddMotion(SceneObject& object);

/// Sends its object there and back for ever, and can tell where it will be.
class Shuttle final : public Component {
public:
    struct Plan {
        /// One of the two: how far it moves, or turns in degrees.
        Vec3 move = kZero;
        Vec3 turn = kZero;
        /// One way.
        float seconds = 2;
        /// At each end.
        float rest = 0;
        /// The share of a round trip that it waits before its first.
        float lag = 0;
    };

    static Shuttle& AddTo(SceneObject& object, const Plan& plan);

    /// How far out it will be that many seconds from now, 0 to 1.
    [[nodiscard]] float Along(float seconds) const;

private:
    Plan _plan;
    double _roundBeganAt = 0;
};

/// Whether a hazard will hit feet that are at a point that many seconds from now.
using Threat = std::function<bool(Vec3 feet, float seconds)>;

/// Whether a body that runs straight from `from` to `to`, setting off about now, gets past the threat.
bool CanRun(Vec3 from, Vec3 to, const Threat& threat);

/// The size of a step on which to wait for a hazard.
inline constexpr Vec2 kSpot(0.4f);
/// Adds a step at `to` that waits for a safe run from `from`. The threat is asked in the piece's own space.
void TimedStep(Piece& piece, Vec3 from, Vec3 to, Threat threat);
/// A device that kills whoever touches the colliders that it is given.
SceneObject& AddKiller(Piece& piece, std::string name, Vec3 position);

/// What a threat allows for a body's radius and for being a little off its line.
inline constexpr float kBodyClearance = 0.7f;
inline constexpr float kBodyHeight = 1.8f;
/// Of a body with the default tuning, in metres a second.
inline constexpr float kRunSpeed = 4.5f;

}  // namespace content
