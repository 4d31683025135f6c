/*
 * Simulates particles on the CPU and turns them into quads that face the camera. Playing and
 * stopping only set flags; the late update then moves the living particles, lets the emitter add
 * new ones and checks whether the whole effect is over. Particles are kept in world space, or in
 * the object's unscaled space when `localSpace` is set, and ToWorld bridges the two for bounds and
 * drawing.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeAtlas.h"

namespace engine {
namespace {

/// Gives each system a sequence of its own, apart from gameplay's.
struct ParticleSeeds {
    RandomGenerator generator;
};

/// Particles fade out this close to the camera, where one would fill the screen.
constexpr float kNearFadeStart = 1.5f;
constexpr float kNearFadeEnd = 0.5f;

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings description)
    : settings(std::move(description)), _random(Global<ParticleSeeds>().generator.Next()) {}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Emit(int count) {
    // At `maxParticles` the rest of the count is dropped, not put off until there is room.
    for (; count > 0 && std::ssize(_particles) < settings.maxParticles; --count) _particles.push_back(NewParticle());
}

// The burst waits for the late update, so that an effect may be played first and placed afterwards.
void ParticleSystem::Begin() {
    _emitting = _burstDue = _played = true;
    _elapsed = _owed = 0;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    // Moving comes first, so that expired particles make room under the limit and new ones are
    // first drawn unaged where they were born.
    Move(Time::Delta());
    if (_emitting) RunEmitter(Time::Delta());
    if (settings.destroyWhenDone && IsEffectOver()) object.Destroy();
}

bool ParticleSystem::IsEffectOver() const {
    // Without `_played`, a system that waits for its first Play would count as finished and
    // destroy its object at once.
    if (!_played || IsPlaying()) return false;
    return std::ranges::none_of(object.GetAllInChildren<ParticleSystem>(),
                                [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); });
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty()) return;
    // Velocities in local space are relative to the object's axes, so the world's down has to be
    // turned into them.
    const Vec3 down = settings.localSpace ? transform.DirectionToLocal(kDown) : kDown;
    // The exponential makes the loss independent of the frame rate: two half steps multiply to the
    // same factor as one whole step. A drag of 1 keeps about 61% of the speed over half a second.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + down * (settings.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    if (std::exchange(_burstDue, false)) Emit(settings.burst);
    // The last step of a single run counts only the time left. At a rate of 10 with 0.05 of the
    // duration to go, a step of 0.1 seconds earns 0.5 particles, not 1.
    _owed += settings.rate * (settings.loop ? seconds : std::min(seconds, settings.duration - _elapsed));
    const int due = static_cast<int>(_owed);
    // The fraction is carried over: a rate of 30 at 60 frames a second earns 0.5 a frame, hence
    // one particle every second frame.
    _owed -= static_cast<float>(due);
    Emit(due);

    _elapsed += seconds;
    if (!settings.loop) {
        // With no rate the emitter is done after the burst, however long the duration.
        _emitting = settings.rate > 0 && _elapsed < settings.duration;
    } else if (_elapsed >= settings.duration) {
        // Subtracting instead of resetting keeps the overshoot, so that loops do not drift. The
        // next burst comes with the following update.
        _elapsed -= settings.duration;
        _burstDue = true;
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const auto draw = [this](ParticleSettings::Range range) { return _random.Range(range.low, range.high); };
    const auto within = [this](float size) { return (_random.Value() - 0.5f) * size; };

    // Even in the cosine, which is even over the sphere.
    const float along = draw({std::cos(Radians(settings.spread.high)), std::cos(Radians(settings.spread.low))});
    // Rounding may take the difference just below zero, whose root would be NaN.
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = draw({0, 2 * kPi});
    const Vec3 heading =
        LookRotation(settings.direction) * Vec3(across * std::cos(around), across * std::sin(around), along);
    const Vec3 inBox{within(settings.box.x), within(settings.box.y), within(settings.box.z)};
    const int colorCount = static_cast<int>(settings.colors.size());
    const bool upright = settings.shape == ParticleShape::Bubble;

    // The floor under the lifetime keeps the division of age by lifetime in Submit from dividing
    // by zero.
    Particle particle{.position = inBox + _random.InsideUnitSphere() * settings.radius,
                      .velocity = heading * draw(settings.speed),
                      .color = colorCount > 0 ? settings.colors[_random.Range(0, colorCount)] : kWhite,
                      .size = draw(settings.size),
                      .angle = upright ? 0 : draw({0, 360}),
                      .spin = draw(settings.spin),
                      .lifetime = std::max(draw(settings.lifetime), 1e-3f)};
    if (settings.scalesWithObject) {
        // Only the width counts, and without its sign, so that a mirrored object does not give
        // negative sizes.
        const float scale = std::abs(transform.Scale().x);
        particle.position *= scale;
        particle.velocity *= scale;
        particle.size *= scale;
    }
    if (!settings.localSpace) {
        // From here on the particle no longer depends on the object's pose, which is what leaves
        // it behind when the object moves.
        particle.position = transform.Position() + transform.DirectionToWorld(particle.position);
        particle.velocity = transform.DirectionToWorld(particle.velocity);
    }
    return particle;
}

Mat4 ParticleSystem::ToWorld() const {
    return settings.localSpace ? Compose(transform.Position(), transform.Rotation()) : Mat4(1);
}

Bounds ParticleSystem::WorldBounds() const {
    BoundsBuilder box;
    for (const Particle& particle : _particles) {
        box.Add(particle.position, particle.size + glm::abs(particle.velocity) * settings.stretch);
    }
    const std::optional<Bounds> bounds = box.Result();
    return bounds ? bounds->Transformed(ToWorld()) : Bounds{transform.Position(), kZero};
}

void ParticleSystem::Submit(DrawList& list) const {
    if (_particles.empty() || !list.BeginQuads(ShapeAtlas::GetTexture(), WorldBounds())) return;
    const Mat4 toWorld = ToWorld();
    const Rect uv = ShapeAtlas::UvOf(settings.shape);
    const glm::mat3 camera(list.view.rotation);
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * settings.sizeOverLife.Evaluate(life) / 2;
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        // Between the two distances the fade is linear: a particle 1 metre from the camera keeps
        // half its alpha.
        const float alpha = particle.color.a * settings.alphaOverLife.Evaluate(life) *
                            InverseLerp(kNearFadeEnd, kNearFadeStart, Distance(center, list.view.position));
        if (alpha <= 0) continue;

        // A zero fourth component leaves out the translation. Multiplying by the matrix from the
        // right applies its transpose, which for a rotation is the inverse, so this is the
        // velocity along the camera's own axes, with depth dropped.
        const Vec2 streak = Vec3(toWorld * Vec4(particle.velocity, 0)) * camera * settings.stretch;
        const float angle = SqrLength(streak) > 0 ? std::atan2(streak.y, streak.x) : Radians(particle.angle);
        const Vec2 axis(std::cos(angle), std::sin(angle));
        // The quad grows by half the streak at either end: a half size of 0.1 with a streak of 0.6
        // gives a half length of 0.4, while the width stays.
        list.AddQuad(center, camera * Vec3(axis, 0) * (half + Length(streak) / 2),
                     camera * Vec3(-axis.y, axis.x, 0) * half, uv, particle.color.WithAlpha(alpha), settings.additive);
    }
}

}  // namespace engine
