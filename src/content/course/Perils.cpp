/*
 * Places the things that mark deadly water. `SpotsOnWater` picks the spots in course order, and
 * the `Add` functions put one post, streak or fish at each. Streaks and fish are joints of a
 * troupe: a group is drawn into one model, its joints are collected in the same order, and a pose
 * function moves them. The poses depend on the scene's clock alone and build on no earlier frame.
 */
#include "content/course/Perils.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using namespace palette;

/// Moves a troupe of joints, all drawn by one jointed renderer beside it, by the time since the scene began.
class Troupe final : public Component {
public:
    explicit Troupe(std::function<void(float seconds)> pose) : _pose(std::move(pose)) {}

private:
    void OnStart() override { _pose(Time::SinceSceneLoad()); }
    void OnLateUpdate() override { _pose(Time::SinceSceneLoad()); }

    std::function<void(float seconds)> _pose;
};

/// Gives `troupe` a jointed renderer for `model`, bound to `joints`, which it moves by `pose`.
void AddTroupe(SceneObject& troupe, const ModelBuilder& model, float detail, const std::vector<Ref<Transform>>& joints,
               std::function<void(float seconds)> pose) {
    // `joints[i]` must belong to what was drawn after `model.On(i)`, as the model knows its joints
    // by number only.
    troupe.Add<Troupe>(std::move(pose));
    auto& renderer = troupe.Add<JointedRenderer>(model.Build(detail));
    renderer.castShadows = false;
    renderer.BindLocal(joints);
}

/// Up to this many members of a troupe share one renderer.
template <size_t kJointsEach>
constexpr size_t kTroupeSize = JointedRenderer::kMaxJoints / kJointsEach;

// Half a sine wave: 0 at a share of 0, 1 at 0.5 and 0 again at 1. The clamp keeps shares outside
// that range from giving a negative scale.
float Pulse(float share) {
    return std::sin(kPi * Clamp01(share));
}

/// With its ring of foam `wake` across.
void DrawWarningPost(ModelBuilder& model, float wake) {
    constexpr float kHeight = 2.6f, kBelow = 1.2f, kBand = 0.4f;
    const auto bands = [](Vec3 point, Vec3) { return Repeat(point.y, 2 * kBand) < kBand ? kDanger : kWhite; };
    model.Cylinder(kDown * kBelow, 0.16f, kHeight + kBelow, kDanger).Paint(bands).Sides(6).Glow(0.35f).Sway(0.05f);
    model.Torus(kUp * 0.1f, 0.45f, 0.18f, kDanger).Sides(8).Glow(0.4f).Sway(0.01f);
    // A triangle point up, with a thick rim and a mark on either face.
    const Vec3 board = kUp * (kHeight + 0.2f);
    // The lower edge comes to 2.8 - 0.58 = 2.22, below the post's top at 2.6, so the board
    // overlaps the post.
    const std::vector<Vec2> triangle = {{0, 0.95f}, {0.92f, -0.58f}, {-0.92f, -0.58f}};
    model.Cushion(board, triangle, 0.14f, kDanger).Glow(0.55f).Sway(0.06f);
    std::vector<Vec2> inner;
    for (const Vec2 corner : triangle) inner.push_back(corner * 0.74f);
    for (const float face : {-1.0f, 1.0f}) {
        const Vec3 front = board + kForward * face * 0.08f;
        model.Cushion(front, inner, 0.03f, kCream).Glow(0.4f).Sway(0.06f);
        model.Box(front + kUp * 0.1f, {0.14f, 0.46f, 0.04f}, kInk, 0.03f).Sway(0.06f);
        model.Box(front + kDown * 0.28f, {0.15f, 0.15f, 0.04f}, kInk, 0).Sway(0.06f);
    }
    model.Cylinder(kZero, wake / 2, 0.03f, kWhite).Sides(8).Glow(0.5f).Fine();
}

// A snapper's joints: its body, its lower jaw and the splash under it.
constexpr size_t kFishJoints = 3;
constexpr float kFishSize = 1.5f;
// The scale given to `At` applies to what is drawn and not to the joints, so the hinge has to be
// multiplied by `kFishSize` here.
constexpr Vec3 kHinge = Vec3(0, -0.1f, 0.16f) * kFishSize;

// Uses three joints in a row from `first`, in the order in which `AddSnappers` collects them:
// body, jaw, splash.
void DrawSnapper(ModelBuilder& model, uint8_t first) {
    const Color back = kDanger.Shaded(0.62f), maw = Lerp(kDanger, kInk, 0.7f);
    model.On(first).At(kZero, kNoRotation, kFishSize);
    model.Ellipsoid(kZero, {0.3f, 0.4f, 0.62f}, kOrange).Gradient(back).Sides(10).Glow(0.3f);
    model.Ellipsoid({0, -0.1f, 0.36f}, {0.22f, 0.1f, 0.2f}, maw).Sides(8);
    Shape& eye = model.Ball({0.19f, 0.14f, 0.34f}, 0.1f, kWhite).Sides(8).Mirror();
    model.Spot(eye, {0.4f, 0, 1}, {38, 38}, kInk);
    model.Box({0.16f, 0.26f, 0.38f}, {0.17f, 0.045f, 0.05f}, kInk, 0).Turn(0, 0, -28).Mirror();
    for (const float x : {-0.12f, 0.0f, 0.12f})
        model.Cone({x, -0.07f, 0.5f - 0.12f * std::abs(x)}, 0.05f, 0.13f, kWhite).Turn(180, 0, 0).Sides(4);
    model.Cushion({0, 0.36f, -0.08f}, {{-0.36f, 0}, {-0.02f, 0.46f}, {0.28f, 0}}, 0.05f, kDanger)
        .Turn(0, -90, 0)
        .Glow(0.4f);
    model.Cushion({0, 0, -0.58f}, {{0.05f, 0}, {-0.4f, -0.36f}, {-0.26f, 0}, {-0.4f, 0.36f}}, 0.05f, kDanger)
        .Turn(0, -90, 0)
        .Glow(0.4f);
    model.Cushion({0.26f, -0.14f, 0.02f}, {{0.1f, 0}, {-0.16f, -0.1f}, {-0.2f, 0.12f}}, 0.03f, kDanger)
        .Turn(0, -70, 0)
        .Mirror();

    // Drawn about the hinge as its origin, so that turning the joint swings the jaw open.
    model.On(first + 1);
    model.Ellipsoid({0, -0.05f, 0.18f}, {0.23f, 0.09f, 0.26f}, kOrange).Sides(8).Glow(0.3f);
    for (const float x : {-0.1f, 0.1f}) model.Cone({x, -0.03f, 0.34f}, 0.045f, 0.12f, kWhite).Sides(4);

    model.On(first + 2);
    model.Torus(kZero, 0.75f, 0.12f, kWhite).Sides(10).Glow(0.6f);
    model.Ball({0.5f, 0, 0.5f}, 0.16f, kWhite).Scale({1, 0.5f, 1}).Sides(6).Glow(0.6f).Around(3);
    model.At();
}

}  // namespace

// Spots are compared with world bounds, so `footprint` and `level` must be in world space too.
// `footprint` must not be empty if the scattering asks for any spots.
std::vector<Vec3> SpotsOnWater(const SceneObject& course, std::span<const Vec3> footprint, float level, float clearance,
                               const Scattering& scattering, RandomGenerator& random) {
    std::vector<Bounds> solids;
    for (const Ref<Collider>& collider : course.GetAllInChildren<Collider>(Inactive::Include)) {
        const Bounds bounds = collider->WorldBounds();
        if (!collider->isTrigger && bounds.center.y + bounds.extents.y > level) solids.push_back(bounds);
    }
    // In the order of the course, so that what is drawn together lies together and is culled together.
    std::vector<std::pair<size_t, Vec3>> spots;
    Strew(footprint, scattering, random, [&](Vec3 spot) {
        spot.y = level;
        const auto isInTheWay = [&](const Bounds& solid) {
            // How far the spot lies outside the solid on each axis, negative within it. With a
            // half width of 2 and a clearance of 1, a spot 2.5 from the middle is 0.5 off and too
            // close, while one at 3.5 is clear.
            const Vec3 off = glm::abs(spot - solid.center) - solid.extents;
            return off.x < clearance && off.z < clearance;
        };
        // False makes `Strew` try elsewhere without counting this spot.
        if (std::ranges::any_of(solids, isInTheWay)) return false;
        const auto near = std::ranges::min_element(footprint, {}, [&](Vec3 at) { return SqrLength(Flat(at - spot)); });
        spots.emplace_back(near - footprint.begin(), spot);
        return true;
    });
    std::ranges::stable_sort(spots, {}, &std::pair<size_t, Vec3>::first);
    std::vector<Vec3> ordered;
    for (const auto& [step, spot] : spots) ordered.push_back(spot);
    return ordered;
}

void AddWarningPosts(SceneObject& parent, std::span<const Vec3> spots, std::span<const Vec3> footprint) {
    // Towards a point a little before the nearest, so that the board faces whoever comes along the course.
    constexpr ptrdiff_t kStepsBack = 3;
    for (size_t i = 0; i < spots.size(); ++i) {
        const Vec3 spot = spots[i];
        const auto near = std::ranges::min_element(footprint, {}, [&](Vec3 at) { return SqrLength(Flat(at - spot)); });
        // With the nearest point at index 10 the board faces point 7. At index 2 the step back is
        // cut to 2, so that it stops at the first point.
        const Vec3 facing = Flat(*(near - std::min(near - footprint.begin(), kStepsBack)) - spot);
        ModelBuilder model;
        DrawWarningPost(model, 1.4f + 0.2f * static_cast<float>(i % 3));
        SceneObject& post = parent.AddChild("WarningPost", spot, LookRotation(facing));
        post.Add<MeshRenderer>(model.Build()).castShadows = false;
    }
}

// Only the direction of `flow` on the level counts, not its length: the speed is fixed, and a run
// of 7 at 3.2 a second takes about 2.2 s.
void AddRapids(SceneObject& parent, std::span<const Vec3> spots, Vec3 flow, RandomGenerator& random) {
    constexpr float kRun = 7, kSpeed = 3.2f;
    constexpr size_t kEach = kTroupeSize<1>;
    const Quat along = LookRotation(Flat(flow));
    for (size_t first = 0; first < spots.size(); first += kEach) {
        SceneObject& troupe = parent.AddChild("Rapids");
        ModelBuilder model;
        std::vector<Ref<Transform>> joints;
        std::vector<float> phases;
        for (size_t i = first; i < std::min(spots.size(), first + kEach); ++i) {
            // The count before the push below is the number that this streak's joint will have. It
            // starts again from 0 in each troupe.
            model.On(static_cast<uint8_t>(joints.size()));
            const float length = random.Range(1.3f, 2.4f);
            model.Box(kZero, {1, 0.06f, 2 * length}, kWhite, 0).Glow(0.6f);
            model.Box({0.75f, 0, length * 0.6f}, {0.4f, 0.05f, length}, kWhite, 0).Glow(0.6f);
            joints.push_back(troupe.AddChild("Streak", spots[i], along).transform);
            phases.push_back(random.Value());
        }
        const std::vector<Vec3> homes(spots.begin() + static_cast<ptrdiff_t>(first),
                                      spots.begin() + static_cast<ptrdiff_t>(first + joints.size()));
        AddTroupe(troupe, model, 1, joints, [=, flow = Normalized(Flat(flow))](float seconds) {
            for (size_t i = 0; i < joints.size(); ++i) {
                // The share wraps from 1 to 0, which throws the streak from 3.5 past its home back
                // to 3.5 before it. `Pulse` makes its length 0 at both ends, so the jump does not
                // show.
                const float share = Repeat(phases[i] + seconds * kSpeed / kRun, 1);
                joints[i]->SetLocalPosition(homes[i] + flow * (share - 0.5f) * kRun + kUp * 0.05f);
                joints[i]->SetLocalScale({0.4f + 0.6f * Pulse(share), 1, Pulse(share)});
            }
        });
    }
}

void AddSnappers(SceneObject& parent, std::span<const Vec3> spots, RandomGenerator& random, float size) {
    // The fin shows while it cruises; a leap clears the water by its own length.
    constexpr float kLeapSeconds = 1.2f, kSnaps = 3, kGape = 38;
    // At size 1 the fish swims 0.825 down. Its back reaches 0.4 * 1.5 = 0.6 above its middle and
    // stays under, while the fin reaches 0.82 * 1.5 = 1.23 and sticks out by 0.4.
    const float cruise = 0.55f * kFishSize * size, leap = 2 * size;
    constexpr size_t kEach = kTroupeSize<kFishJoints>;
    struct Fish {
        Vec3 home;
        float radius, turn, phase, period;
    };
    for (size_t first = 0; first < spots.size(); first += kEach) {
        SceneObject& troupe = parent.AddChild("Snappers");
        ModelBuilder model;
        std::vector<Ref<Transform>> joints;
        std::vector<Fish> shoal;
        for (size_t i = first; i < std::min(spots.size(), first + kEach); ++i) {
            DrawSnapper(model, static_cast<uint8_t>(joints.size()));
            Transform& body = troupe.AddChild("Snapper", spots[i]).transform.SetLocalScale(Vec3(size));
            // The jaw inherits the body's turn and scale. The splash hangs under the troupe, so
            // that it stays flat while the body pitches, and needs `size` applied separately.
            joints.insert(joints.end(), {body, body.object.AddChild("Jaw", kHinge).transform,
                                         troupe.AddChild("Splash", spots[i]).transform});
            const float radius = random.Range(1.4f, 2.4f) * size;
            // Dividing by the radius gives each fish the same speed of 2.6: at radius 2 it turns
            // by 1.3 radians a second, a lap in 4.8 s. Even the shortest period, 2.8 s, leaves 1.6
            // s between leaps.
            shoal.push_back({spots[i], radius, (random.Value() < 0.5f ? -2.6f : 2.6f) / radius, random.Value(),
                             random.Range(2.8f, 5.0f)});
        }
        AddTroupe(troupe, model, 0.5f, joints, [=](float seconds) {
            for (size_t i = 0; i < shoal.size(); ++i) {
                const Fish& fish = shoal[i];
                const float angle = fish.phase * 2 * kPi + seconds * fish.turn;
                const Vec3 out(std::cos(angle), 0, std::sin(angle));
                // The velocity along the circle. It carries the sign of `turn`, so that the fish
                // faces the way it swims in either direction.
                const Vec3 ahead = Vec3(-out.z, 0, out.x) * fish.turn * fish.radius;
                // The first 1.2 s of each period are the leap. With a period of 4 and a phase of
                // 0.5, at 2.6 s the sum 4.6 wraps to 0.6, and 0.6 / 1.2 = 0.5 is the top of the
                // leap.
                const float flight = Repeat(seconds + fish.phase * fish.period, fish.period) / kLeapSeconds;
                const bool inTheAir = flight < 1;
                const float rise = inTheAir ? (cruise + leap) * std::sin(kPi * flight) : 0;
                // The rate of change of `rise`, which tilts the nose along the path: at size 1 it
                // takes off at 7.4 up against 2.6 ahead, about 71 degrees.
                const float climb = inTheAir ? (cruise + leap) * kPi / kLeapSeconds * std::cos(kPi * flight) : 0;
                const Vec3 at = fish.home + out * fish.radius + kUp * (rise - cruise);
                joints[i * kFishJoints]->SetLocalPosition(at).SetLocalRotation(LookRotation(ahead + kUp * climb));
                // The absolute value turns three half waves into three openings of up to 38
                // degrees in a leap.
                const float gape = inTheAir ? kGape * std::abs(std::sin(kPi * kSnaps * flight)) : 6;
                joints[i * kFishJoints + 1]->SetLocalEulerAngles({gape, 0, 0});
                // `rise - cruise` is the height above the water. The factor peaks at 1.25 as the
                // fish crosses the surface, and falls to 0.35 once it is 0.9 of `size` away.
                const float splash = 0.35f + 0.9f * Clamp01(1 - std::abs(rise - cruise) / (0.9f * size));
                joints[i * kFishJoints + 2]
                    ->SetLocalPosition({at.x, fish.home.y, at.z})
                    .SetLocalScale(Vec3(splash * size));
            }
        });
    }
}

}  // namespace content
