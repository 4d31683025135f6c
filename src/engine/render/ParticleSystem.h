#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Drawable.h"

namespace engine {

enum class ParticleShape { Glow, Disc, Ring, Star, Square, Bubble, Puff };

/// Describes an effect. Lengths are metres, whatever the object's scale; directions turn with the object.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = low;
    };

    ParticleShape shape = ParticleShape::Disc;
    bool additive = false;
    /// Emitted at once on `Play`, and at the start of every loop.
    int burst = 0;
    /// Emitted each second for `duration`.
    float rate = 0;
    float duration = 1;
    bool loop = false;

    Range lifetime{0.6f, 1};
    Range speed{1, 3};
    Range size{0.2f, 0.4f};
    /// Degrees a second.
    Range spin;
    /// Each particle takes one; white when empty.
    std::vector<Color> colors;

    Vec3 direction = kUp;
    /// Degrees away from `direction`: up to 180 is every way, {90, 90} is a flat ring.
    Range spread{0, 180};
    /// Particles begin within this radius of a point in a box of this size about the object.
    float radius = 0;
    Vec3 box = kZero;
    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// How fast speed dies away, per second.
    float drag = 0;
    /// Draws a particle as a streak as long as it travels in this many seconds.
    float stretch = 0;

    /// Factors over a life that runs from 0 to 1.
    Curve sizeOverLife{{0, 0.6f}, {0.2f, 1}, {1, 0.5f}};
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};

    /// Particles move with the object instead of being left behind.
    bool localSpace = false;
    /// Sizes, speeds and starting places grow with the object's width after all.
    bool scalesWithObject = false;
    bool playOnEnable = true;
    /// Destroys the object once this system and those on its descendants have finished.
    bool destroyWhenDone = false;
    int maxParticles = 400;
};

/// Emits, moves and draws camera-facing particles on game time. Disabling it clears them.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings description = {});

    // These three also reach the systems on the object's active descendants, so an effect may have several layers.
    /// Starts emitting from the beginning; particles in flight go on.
    void Play();
    /// Stops emitting; particles in flight go on.
    void Stop();

    void Emit(int count);
    /// Emitting, or with particles still in flight.
    [[nodiscard]] bool IsPlaying() const { return _emitting || !_particles.empty(); }
    [[nodiscard]] size_t ParticleCount() const { return _particles.size(); }

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    ParticleSettings settings;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Begin();
    void Move(float seconds);
    void RunEmitter(float seconds);
    [[nodiscard]] bool IsEffectOver() const;
    [[nodiscard]] Mat4 ToWorld() const;
    Particle NewParticle();

    std::vector<Particle> _particles;
    RandomGenerator _random;
    float _elapsed = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
    bool _emitting = false;
    bool _burstDue = false;
    bool _played = false;
};

}  // namespace engine
