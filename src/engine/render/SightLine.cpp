#include "engine/render/SightLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/Stage.h"
#include "engine/render/TriangleTree.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-9f;

struct Crossed {
    float t;
    bool fromBehind;
};

/// Where on the way the segment goes through the triangle, from either side.
std::optional<Crossed> Crossing(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = Cross(along, ac);
    const float determinant = Dot(ab, p);
    if (std::abs(determinant) < kTiny) return std::nullopt;
    const Vec3 s = from - a;
    const float u = Dot(s, p) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = Cross(s, ab);
    const float v = Dot(along, q) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float t = Dot(ac, q) / determinant;
    // The triangle faces the way its corners turn anticlockwise; the segment goes along that facing from behind.
    return t >= 0 && t <= 1 ? std::optional(Crossed{t, determinant < 0}) : std::nullopt;
}

/// A segment from `from` by `along`, as the boxes on its way are looked for: with the reciprocal of each axis of
/// `along`, so that a box costs no division, and whether it runs across every axis, as nearly every line does, so that
/// a box is met without a branch for each axis.
struct Segment {
    Segment(Vec3 start, Vec3 way)
        : from(start),
          along(way),
          inverse(1.0f / way),
          across(std::abs(way.x) >= kTiny && std::abs(way.y) >= kTiny && std::abs(way.z) >= kTiny) {}

    Vec3 from, along, inverse;
    bool across;
};

/// No later than where the segment enters the box, if it meets it: a box that it only grazes may count as met, which
/// costs a look inside and changes no answer. Multiplying by a reciprocal is within a few parts in ten million of
/// dividing, and each share is moved out by more than that.
std::optional<float> Entry(const Segment& segment, const Bounds& box) {
    constexpr float kLeeway = 1e-6f;
    const Vec3 low = box.Min() - segment.from, high = box.Max() - segment.from;
    float enter = 0, leave = 1;
    const auto slab = [&](int axis) {
        const float t0 = low[axis] * segment.inverse[axis], t1 = high[axis] * segment.inverse[axis];
        const float near = std::min(t0, t1), far = std::max(t0, t1);
        enter = std::max(enter, near - std::abs(near) * kLeeway);
        leave = std::min(leave, far + std::abs(far) * kLeeway);
    };
    if (segment.across) {
        // The shares only ever narrow, so the segment misses the box just where they have crossed after all three.
        slab(0);
        slab(1);
        slab(2);
        return enter > leave ? std::nullopt : std::optional(enter);
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(segment.along[axis]) < kTiny) {
            if (low[axis] > 0 || high[axis] < 0) return std::nullopt;
            continue;
        }
        slab(axis);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

/// Smaller than this across, a thing is looked past.
constexpr float kSmallest = 0.4f;

/// Whether a mesh with this box of its own is big enough to stop a line.
bool BigEnough(const Bounds& local) {
    return Length(local.Size()) >= kSmallest;
}

/// What could stop a line, whatever its fade and layer.
bool HasSolidLookingShape(const MeshRenderer& part) {
    return part.mesh && part.HasSolidShape() && BigEnough(part.mesh->LocalBounds());
}

bool Stops(const MeshRenderer& part, LayerMask layers, Faded faded) {
    const float opacity = part.Opacity();
    const bool drawn = faded == Faded::Stops ? opacity > 0 : opacity >= 1;
    return drawn && layers.Has(part.object.layer) && HasSolidLookingShape(part);
}

/// Which of a mesh's sub-meshes are drawn opaque, asked of its materials only when a line first comes near them.
class OpaqueSubMeshes {
public:
    explicit OpaqueSubMeshes(const MeshRenderer& part) : _part(part) {}

    bool operator()(uint32_t subMesh) {
        if (subMesh >= kRemembered) return Opaque(subMesh);
        const uint64_t bit = uint64_t{1} << subMesh;
        if ((_known & bit) == 0) {
            _known |= bit;
            if (Opaque(subMesh)) _opaque |= bit;
        }
        return (_opaque & bit) != 0;
    }

private:
    static constexpr uint32_t kRemembered = 64;

    [[nodiscard]] bool Opaque(uint32_t subMesh) const {
        const Material* material = _part.MaterialOf(subMesh).get();
        return material == nullptr || !material->IsTransparent();
    }

    const MeshRenderer& _part;
    uint64_t _known = 0, _opaque = 0;
};

/// The running meshes that could stop a line, each with its box where it stood, gathered once a frame into a tree of
/// boxes kept in the order of a walk through it. From one frame to the next most of the scenery stands still, and only
/// a few meshes come and go, as the arrows along a belt: what has moved, gained or lost a shape that could stop a line,
/// come or gone since the tree was built is taken out of it, and what of that still runs is kept in a small tree of its
/// own, built every frame. The tree is built again once much of it is out of date. Its lists keep their room from one
/// frame to the next.
class Gathering {
public:
    struct Member {
        MeshRenderer* part;
        Bounds box;
        /// Its place in the order of enabling.
        uint32_t order;
        /// Moved, gone or come since the tree was built, so that the box there is out of date, or there is none; the
        /// movers' tree has it while it runs.
        bool moved = false;
    };

    /// Gathers again when the frame or the running meshes have changed since the last time.
    void Update() {
        const uint64_t frame = Time::FrameCount(), changes = Stage<MeshRenderer>::Changes();
        if (_gathered && frame == _frame && changes == _changes) return;
        const bool staged = changes != _changes;
        const bool built = std::exchange(_gathered, true);
        _frame = frame;
        _changes = changes;
        if (!built || !Refresh(staged)) Build();
    }

    /// Calls `visit` with each member whose box `reaches` holds for, as do the boxes of the tree round it.
    template <class Reaches, class Visit>
    void ForEach(Reaches reaches, Visit visit) const {
        WalkBoxTree(_nodes, reaches, [&](uint32_t i) {
            const Member& member = _members[i];
            if (!member.moved && reaches(member.box)) visit(member);
        });
        WalkBoxTree(_moverNodes, reaches, [&](uint32_t i) {
            if (reaches(_movers[i].box)) visit(_movers[i]);
        });
    }

private:
    static constexpr uint32_t kLeafSize = 4;
    static constexpr uint32_t kNone = UINT32_MAX;

    /// A mesh as last looked at: its mesh's own box and its pose, whether that is big enough to stop a line, and if so
    /// its box in the world, which both of those give.
    struct Seen {
        Bounds local;
        uint64_t moves = 0;
        bool big = false;
        Bounds box;
    };

    /// A running mesh, in the order of enabling, with its place among the members, or none while it has no shape that
    /// could stop a line.
    struct Running {
        MeshRenderer* part;
        /// Another mesh may come where one has gone.
        Lifetime life;
        uint32_t member;
        uint32_t order;
        std::optional<Seen> seen;
    };

    /// Whether the running mesh has a shape that could stop a line, as `HasSolidLookingShape`; its box in the world
    /// is then in `seen`. Most meshes stand still with the same mesh from one frame to the next, and are not measured
    /// or boxed again. A mesh with a solid shape is boxed as `MeshRenderer` boxes it, from its mesh's box and its pose
    /// alone: the one kind that boxes otherwise, `JointedRenderer`, has no solid shape.
    static bool Look(Running& running) {
        const MeshRenderer& part = *running.part;
        if (!part.mesh || !part.HasSolidShape()) return false;
        const Bounds& local = part.mesh->LocalBounds();
        const uint64_t moves = part.transform.Moves();
        const std::optional<Seen>& seen = running.seen;
        if (!seen || seen->moves != moves || seen->local.center != local.center ||
            seen->local.extents != local.extents) {
            const bool big = BigEnough(local);
            running.seen = Seen{local, moves, big, big ? part.WorldBounds() : Bounds{}};
        }
        return running.seen->big;
    }

    void Build() {
        _members.clear();
        _nodes.clear();
        _movers.clear();
        _moverNodes.clear();
        _running.clear();
        _outOfDate = 0;
        for (MeshRenderer* part : Stage<MeshRenderer>::Members()) {
            const auto order = static_cast<uint32_t>(_running.size());
            Running& running = _running.emplace_back(Running{part, part->Life(), kNone, order, std::nullopt});
            if (Look(running)) _members.push_back({part, running.seen->box, order});
        }
        _nextOrder = static_cast<uint32_t>(_running.size());
        BuildBoxTree(_members, _nodes, kLeafSize, [](const Member& member) { return member.box; });
        for (uint32_t i = 0; i < _members.size(); ++i) _running[_members[i].order].member = i;
    }

    /// Takes what has moved, gained or lost its shape, come or gone since the tree was built out of it, into the
    /// movers' tree while it runs; false where the tree must be built again.
    bool Refresh(bool staged) {
        // Past this share of the members out of date, the tree is mostly out of date.
        constexpr size_t kMostMoved = 4;
        if (staged) FollowTheStage();
        _movers.clear();
        _moverNodes.clear();
        for (Running& running : _running) {
            MeshRenderer* part = running.part;
            const bool shaped = Look(running);
            if (running.member != kNone && !shaped) {
                TakeOut(std::exchange(running.member, kNone));
            } else if (running.member == kNone && shaped) {
                running.member = static_cast<uint32_t>(_members.size());
                _members.push_back({part, running.seen->box, running.order, true});
                ++_outOfDate;
            }
            if (running.member == kNone) continue;
            Member& member = _members[running.member];
            const Bounds& box = running.seen->box;
            if (!member.moved && (box.center != member.box.center || box.extents != member.box.extents)) {
                TakeOut(running.member);
            }
            if (member.moved) _movers.push_back({part, box, member.order, true});
        }
        if (_outOfDate * kMostMoved > _members.size()) return false;
        BuildBoxTree(_movers, _moverNodes, kLeafSize, [](const Member& member) { return member.box; });
        return true;
    }

    /// Brings the running meshes up to date with the stage, which has lost some of them and gained others at its end.
    void FollowTheStage() {
        const std::vector<MeshRenderer*>& stage = Stage<MeshRenderer>::Members();
        _following.clear();
        size_t before = 0;
        for (MeshRenderer* part : stage) {
            const auto same = [&](const Running& running) {
                return running.part == part && running.life.Alive() && running.life == part->Life();
            };
            for (; before < _running.size() && !same(_running[before]); ++before) {
                if (_running[before].member != kNone) TakeOut(_running[before].member);
            }
            if (before < _running.size()) {
                _following.push_back(_running[before++]);
            } else {
                _following.push_back({part, part->Life(), kNone, _nextOrder++, std::nullopt});
            }
        }
        for (; before < _running.size(); ++before) {
            if (_running[before].member != kNone) TakeOut(_running[before].member);
        }
        std::swap(_running, _following);
    }

    void TakeOut(uint32_t member) {
        if (!std::exchange(_members[member].moved, true)) ++_outOfDate;
    }

    bool _gathered = false;
    uint64_t _frame = 0, _changes = 0;
    /// Those in the tree first, in the order of a walk through it, then those that have come since.
    std::vector<Member> _members;
    std::vector<BoxNode> _nodes;
    std::vector<Running> _running, _following;
    uint32_t _nextOrder = 0;
    /// How many members are out of date in the tree, or have come since it was built.
    size_t _outOfDate = 0;
    std::vector<Member> _movers;
    std::vector<BoxNode> _moverNodes;
};

const Gathering& Gathered() {
    Gathering& gathering = Global<Gathering>();
    gathering.Update();
    return gathering;
}

}  // namespace

std::optional<SurfaceHit> FirstSurface(Vec3 from, Vec3 to, LayerMask layers, Faded faded) {
    return SightLines(layers, faded).First(from, to);
}

SightLines::SightLines(LayerMask layers, Faded faded, const MeshRenderer* past)
    : _layers(layers), _faded(faded), _past(past) {}

std::optional<SurfaceHit> SightLines::First(Vec3 from, Vec3 to) const {
    MeshRenderer* nearest = nullptr;
    float nearestAlong = 0;
    bool nearestFromBehind = false;
    uint32_t nearestOrder = 0;
    // Of two surfaces at the same share of the way, the one of the mesh enabled first is met.
    const auto beats = [&](float along, uint32_t order) {
        return !nearest || along < nearestAlong || (along == nearestAlong && order < nearestOrder);
    };
    const Segment segment(from, to - from);
    const auto reaches = [&](const Bounds& box) {
        const std::optional<float> entry = Entry(segment, box);
        return entry && (!nearest || *entry <= nearestAlong);
    };
    Gathered().ForEach(reaches, [&](const Gathering::Member& member) {
        MeshRenderer& part = *member.part;
        // Its fade and layer count as they are now, not as they were at the gathering.
        if (&part == _past || !Stops(part, _layers, _faded)) return;
        // Affine maps keep the shares of a segment, and which side of a closed surface it starts on, mirrored too.
        const Mat4 toLocal = glm::inverse(part.transform.Matrix());
        const Vec3 start(toLocal * Vec4(from, 1));
        const Vec3 along = Vec3(toLocal * Vec4(to, 1)) - start;
        OpaqueSubMeshes opaque(part);
        const TriangleTree& tree = part.mesh->Triangles();
        const Segment here(start, along);
        const auto reachesHere = [&](const Bounds& box) {
            const std::optional<float> reached = Entry(here, box);
            return reached && beats(*reached, member.order);
        };
        WalkBoxTree(tree.nodes, reachesHere, [&](uint32_t i) {
            const TriangleTree::Triangle& triangle = tree.triangles[i];
            const std::optional<Crossed> t = Crossing(start, along, triangle.a, triangle.b, triangle.c);
            if (t && beats(t->t, member.order) && opaque(triangle.subMesh)) {
                nearest = &part;
                nearestAlong = t->t;
                nearestFromBehind = t->fromBehind;
                nearestOrder = member.order;
            }
        });
    });
    return nearest ? std::optional(SurfaceHit{nearest, nearestAlong, nearestFromBehind}) : std::nullopt;
}

std::optional<SurfaceHit> CutAcross(const SightLines& sight, const std::array<Vec3, 4>& corners) {
    constexpr std::array<std::pair<size_t, size_t>, 6> kLines{{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}}};
    for (const auto& [from, to] : kLines) {
        if (auto hit = sight.First(corners[from], corners[to])) return hit;
    }
    return std::nullopt;
}

}  // namespace engine
