#include "engine/physics/detail/CapsuleSolver.h"

#include <span>

#include "engine/physics/detail/Simulation.h"

namespace engine::physics {
namespace {

/// A surface stops a move only if the move would go this far into the gap, so flush seams are never felt.
constexpr float kSeamTolerance = 0.002f;
/// A contact lasts until the surface is this far away, so that it does not flicker.
constexpr float kRelease = 0.06f;
constexpr float kCoverMargin = 0.6f;
constexpr float kNegligible = 1e-5f;
constexpr int kSlideIterations = 6;
constexpr int kRecoveryIterations = 8;
/// A contact whose normal rises less than this bears no weight.
constexpr float kLeastSupportY = 0.03f;

/// The part of `wish` that goes into none of the planes: along one, along the crease of two, or nothing.
Vec3 Clip(Vec3 wish, std::span<const Vec3> planes) {
    const float tolerance = -Length(wish) * kNegligible;
    const auto allowed = [&](Vec3 v) {
        return std::ranges::all_of(planes, [&](Vec3 normal) { return Dot(v, normal) >= tolerance; });
    };
    if (allowed(wish)) return wish;
    for (const Vec3 normal : planes) {
        const float into = Dot(wish, normal);
        if (into < 0 && allowed(wish - normal * into)) return wish - normal * into;
    }
    Vec3 best = kZero;
    for (size_t i = 0; i < planes.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const Vec3 crease = Normalized(Cross(planes[i], planes[j]));
            const Vec3 along = crease * Dot(wish, crease);
            if (SqrLength(along) > SqrLength(best) && allowed(along)) best = along;
        }
    }
    return best;
}

/// On the ground, an obstacle turns the walker aside but neither lifts it nor presses it down.
Vec3 ClipOnGround(Vec3 wish, std::span<const Vec3> obstacles, Vec3 ground) {
    std::array<Vec3, kSlideIterations> planes;
    for (size_t i = 0; i < obstacles.size(); ++i) planes[i] = Normalized(ProjectOnPlane(obstacles[i], ground));
    return Clip(wish, {planes.data(), obstacles.size()});
}

/// Takes out of `wish` a push that would hold an airborne capsule on a slope too steep to walk, or carry it up.
Vec3 WithoutClimbing(Vec3 wish, Vec3 normal) {
    const bool climbs = normal.y > 0 && Dot(wish, Flat(normal)) < 0;
    return climbs ? ProjectOnPlane(wish, Flat(normal)) : wish;
}

}  // namespace

void CapsuleSolver::Begin(CapsuleCollider& capsule, const Settings& settings) {
    _self = &capsule.GetProxy();
    _settings = settings;
    _leastWalkableY = std::cos(Radians(settings.maxSlopeAngle)) - kNegligible;
    _covered.reset();
    _struck.clear();
    Fit();
}

void CapsuleSolver::Fit() {
    const Collider& collider = _self->collider;
    Geometry geometry = collider.WorldGeometry();
    // Not the difference of two world positions, whose rounding grows with the distance from the origin.
    geometry.pose.position = glm::mat3(collider.transform.Matrix()) * collider.center;
    _shape = Capsule::Of(geometry);
}

void CapsuleSolver::Cover(const Bounds& region) {
    if (_covered && _covered->Contains(region.Min()) && _covered->Contains(region.Max())) return;
    _covered = {region.center, region.extents + kCoverMargin};
    _pieces.clear();
    _owners.clear();
    Simulation& simulation = Global<Simulation>();
    // A copy, because the controller may make queries of its own.
    const std::vector<Proxy*> found = simulation.colliders.Find(*_covered, ColliderIndex::kSolids);
    for (Proxy* proxy : found) {
        if (!simulation.Meet(*_self, *proxy) || proxy->collider.object.IsWithin(_self->collider.object)) continue;
        if (_settings.controller && !_settings.controller->IsColliderValidForCollisions(proxy->collider)) continue;
        proxy->geometry.AppendPieces(*_covered, _pieces);
        _owners.resize(_pieces.size(), proxy);
    }
}

std::optional<CapsuleSolver::Hit> CapsuleSolver::Cast(const Capsule& capsule, Vec3 direction, float length,
                                                      const Proxy* ignored) {
    const Bounds start = capsule.WorldBounds();
    const Vec3 half = direction * (length / 2);
    Cover({start.center + half, start.extents + glm::abs(half) + kGap});
    std::optional<Hit> first;
    for (size_t i = 0; i < _pieces.size(); ++i) {
        if (_owners[i] == ignored) continue;
        const auto deep = Sweep(capsule, direction, length, kGap - kSeamTolerance, _pieces[i]);
        if (!deep) continue;
        // The surface is the one found by the deeper sweep: the shallower may stop at a seam before it.
        const float distance = Sweep(capsule, direction, length, kGap, _pieces[i]).value_or(*deep).distance;
        const bool flatter = first && distance < first->distance + kNegligible && deep->normal.y > first->normal.y;
        if (!first || distance < first->distance - kNegligible || flatter) {
            first = Hit{{distance, deep->normal, deep->point}, _owners[i]};
        }
    }
    return first;
}

const std::vector<CapsuleSolver::Hit>& CapsuleSolver::Near(Vec3 position, float distance) {
    const Capsule capsule = _shape.Moved(position);
    const Bounds bounds = capsule.WorldBounds();
    Cover({bounds.center, bounds.extents + distance});
    _near.clear();
    for (size_t i = 0; i < _pieces.size(); ++i) {
        const Separation separation = Measure(capsule, _pieces[i]);
        if (separation.distance < distance) _near.push_back({separation, _owners[i]});
    }
    return _near;
}

std::optional<CapsuleSolver::Hit> CapsuleSolver::Deepest(Vec3 position) {
    const std::vector<Hit>& near = Near(position, kGap / 2);
    if (near.empty()) return {};
    return *std::ranges::min_element(near, {}, &Hit::distance);
}

Vec3 CapsuleSolver::Recover(Vec3 position) {
    const Vec3 start = position;
    bool wasBuried = false;
    for (int i = 0; i < kRecoveryIterations; ++i) {
        const std::optional<Hit> overlap = Deepest(position);
        if (!overlap) return position;
        const float depth = kGap - overlap->distance;
        // Going on from one burial into the next could end under the floor.
        if (depth > _shape.radius && std::exchange(wasBuried, true)) return Escape(start);
        // Straight up out of a floor, or a rising slope would shift its rider sideways.
        const bool shallowFloor = IsWalkable(overlap->normal) && overlap->normal.y > 0 && depth < _shape.radius;
        position += shallowFloor ? kUp * (depth / overlap->normal.y) : overlap->normal * depth;
        _struck.push_back(*overlap);
        if (_settings.controller) _settings.controller->OnDiscreteCollisionDetected(overlap->proxy->collider);
    }
    // Pushed to and fro: a slight squeeze is borne where it is, without trembling.
    const std::optional<Hit> left = Deepest(position);
    if (!left) return position;
    if (left->distance < -_shape.radius / 2) return Escape(start);
    const std::optional<Hit> before = Deepest(start);
    return before && before->distance >= left->distance - kGap ? start : position;
}

Vec3 CapsuleSolver::Escape(Vec3 position) {
    constexpr float kStride = 0.25f;
    constexpr int kStrides = 40;
    for (int stride = 1; stride <= kStrides; ++stride) {
        for (const Vec3 direction : {kUp, kRight, -kRight, kForward, -kForward}) {
            const Vec3 candidate = position + direction * (kStride * static_cast<float>(stride));
            const std::optional<Hit> overlap = Deepest(candidate);
            if (!overlap || overlap->distance > -kGap) return candidate;
        }
    }
    return position;
}

CapsuleSolver::SlideResult CapsuleSolver::Slide(Vec3 position, Vec3 wish, Footing footing) {
    std::optional<Vec3>& ground = footing.ground;
    if (ground) wish = AlongGround(wish, *ground);
    std::array<Vec3, kSlideIterations> obstacles;
    size_t obstacleCount = 0;
    Vec3 motion = wish;
    float share = 1;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = Length(motion) * share;
        if (length < kNegligible) break;
        const Vec3 direction = motion / Length(motion);
        const std::optional<Hit> hit = Cast(_shape.Moved(position), direction, length, footing.ignored);
        position += direction * (hit ? hit->distance : length);
        if (!hit) break;
        share *= 1 - hit->distance / length;
        _struck.push_back(*hit);

        MotorHit judged = Judge(*hit, position);
        judged.normal = hit->normal;
        if (_settings.controller) _settings.controller->OnMovementHit(judged);
        const bool isFloor = judged.isStable && IsWalkable(hit->normal);
        if (isFloor && (ground || (footing.mayLand && wish.y <= 0))) {
            ground = hit->normal;
            wish = AlongGround(wish, *ground);
        } else if (ground && StepUp(position, Flat(motion) * share, *hit)) {
            break;
        } else {
            if (!ground && !isFloor) wish = WithoutClimbing(wish, hit->normal);
            obstacles[obstacleCount++] = hit->normal;
        }
        const std::span<const Vec3> met(obstacles.data(), obstacleCount);
        motion = ground ? ClipOnGround(wish, met, *ground) : Clip(wish, met);
    }
    return {position, motion, ground.has_value()};
}

bool CapsuleSolver::StepUp(Vec3& position, Vec3 motion, const Hit& obstacle) {
    const float highest = Feet(position) + _settings.maxStepHeight;
    const Vec3 forward = Normalized(motion);
    if (obstacle.point.y > highest || forward == kZero) return false;

    Vec3 at = position;
    const auto advance = [&](Vec3 direction, float length) {
        const std::optional<Hit> hit = Cast(_shape.Moved(at), direction, length);
        at += direction * (hit ? hit->distance : length);
        return hit;
    };
    advance(kUp, _settings.maxStepHeight);
    if (advance(forward, std::max(Length(motion), kGap))) return false;
    const std::optional<Hit> tread = advance(kDown, at.y - position.y);
    if (!tread || tread->point.y > highest || !Judge(*tread, at).isStable) return false;
    position = at;
    return true;
}

float CapsuleSolver::Feet(Vec3 position) const {
    return position.y + std::min(_shape.a.y, _shape.b.y) - _shape.radius;
}

std::optional<Vec3> CapsuleSolver::WalkableBelow(Vec3 origin, float distance) {
    std::optional<Separation> first;
    for (const Geometry& piece : _pieces) {
        const auto hit = Sweep({origin, origin}, kDown, first ? first->distance : distance, kSeamTolerance, piece);
        if (hit) first = hit;
    }
    return first && IsWalkable(first->normal) ? std::optional(first->normal) : std::nullopt;
}

MotorHit CapsuleSolver::Judge(const Hit& hit, Vec3 position) {
    constexpr float kLevelY = 0.99999f;
    constexpr float kInset = 0.02f;
    constexpr float kRise = 0.1f;
    MotorHit judged{hit.proxy->collider, hit.point, hit.normal, IsWalkable(hit.normal)};
    if (hit.normal.y > kLeastSupportY && hit.normal.y < kLevelY) {
        // On an edge the contact's normal is the capsule's own; the surface to walk on lies just behind it.
        const Vec3 behind = hit.point - Normalized(Flat(hit.normal)) * kInset;
        if (const std::optional<Vec3> top = WalkableBelow(behind + kUp * kRise, 2 * kRise)) {
            // An edge far out on the capsule's side holds it only as a step, with a floor close under the feet.
            const Vec3 lowEnd = position + (_shape.a.y < _shape.b.y ? _shape.a : _shape.b);
            judged.isStable =
                judged.isStable || WalkableBelow(lowEnd, _shape.radius + _settings.maxStepHeight + kTouch);
            if (judged.isStable) judged.normal = *top;
        }
    }
    if (_settings.controller) _settings.controller->ProcessHitStabilityReport(judged);
    return judged;
}

MotorHit CapsuleSolver::BestSupport(const Hit& hit, Vec3 position) {
    MotorHit best = Judge(hit, position);
    if (best.isStable) return best;
    for (const Hit& other : std::vector(Near(position, kGap + kTouch))) {
        if (other.normal.y < -kLeastSupportY || Dot(other.normal, hit.normal) > 1 - kNegligible) continue;
        if (const MotorHit judged = Judge(other, position); judged.isStable) return judged;
        // Two steep faces that hold the capsule between them are a floor along their crease.
        const Vec3 floor = Normalized(ProjectOnPlane(kUp, Cross(hit.normal, other.normal)));
        const bool opposed = Dot(ProjectOnPlane(hit.normal, floor), ProjectOnPlane(other.normal, floor)) < 0;
        if (opposed && IsWalkable(floor)) best = {best.collider, best.point, floor, true};
    }
    return best;
}

GroundingReport CapsuleSolver::ProbeGround(Vec3& position, float distance) {
    const std::optional<Hit> hit = Cast(_shape.Moved(position), kDown, distance);
    if (!hit) return {};
    const Vec3 lowered = position + kDown * hit->distance;
    const MotorHit support = BestSupport(*hit, lowered);
    if (support.isStable) {
        position = lowered;
    } else if (hit->distance > kTouch || hit->normal.y < kLeastSupportY) {
        return {};
    }
    return {true, support.isStable, support.normal, support.point, support.collider};
}

void CapsuleSolver::NoteContacts(Vec3 position, Vec3 momentum) {
    ContactBook& contacts = Global<Simulation>().contacts;
    const auto note = [&](const Hit& hit, bool firm) {
        const Vec3 impulse = hit.normal * std::max(0.0f, -Dot(momentum, hit.normal));
        contacts.Note(*_self, *hit.proxy, {hit.point, hit.normal, impulse, firm});
    };
    for (const Hit& hit : _struck) note(hit, true);
    for (const Hit& hit : Near(position, kRelease)) note(hit, hit.distance < kGap + kSeamTolerance);
}

}  // namespace engine::physics
