// All of the farm that is not the course.
#include "content/course/Outdoors.h"
#include "content/course/Scenery.h"
#include "content/course/StartArea.h"
#include "content/course/pieces/Devices.h"
#include "content/modes/goose/Farm.h"
#include "content/modes/goose/FarmProps.h"
#include "content/screens/Flourish.h"
#include "engine/physics/Collider.h"
#include "engine/render/StaticMerge.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace farm;
using namespace palette;

constexpr float kGround = Farm::kGroundLevel;
// Changing this moves more than the field grid: it also goes to YardAround, sets how far the lawn
// reaches from the start, and is doubled for MergeStatic.
constexpr float kFieldSide = 22;

Vec3 OnGround(Vec3 point) {
    return {point.x, kGround, point.z};
}

void AddEveningSky(SceneObject& root) {
    // Shared by the bottom of the sky and the fog, so that distant ground fades into the colour
    // behind it.
    constexpr Color kHaze = Color::Hex(0xFFD9A8);
    const Atmosphere air{.skyTop = Color::Hex(0x5C8FE8),
                         .skyHorizon = Color::Hex(0xFFC796),
                         .skyBottom = kHaze,
                         .sunGlow = 1.5f,
                         .dapple = 0.2f,
                         .ambientSky = Color::Hex(0xC2B2CC),
                         .ambientGround = Color::Hex(0xB09484),
                         .fogColor = kHaze,
                         .fogDensity = 0.0055f};
    Light& sun = AddSky(root, 30, 50, air);
    sun.color = Color::Hex(0xFFDDA6);
    sun.intensity = 1.15f;
}

// Builds the farm round a finished course. Everything is placed under `_area`, and `_footprint`,
// the points the course occupies, decides where there is room. RaiseBarns adds its own sites to
// that list, so the order of the steps in Build matters.
class Farmland {
public:
    // Members are initialised in the order they are declared: `_yard` reads `_footprint`, and
    // `_area` reads `_yard`, so those declarations must keep their order. The course needs at
    // least one stage.
    explicit Farmland(const CourseBuilder& course)
        : _course(course),
          _footprint(course.Footprint()),
          _start(course.stages.front().checkpoint.transform.Position()),
          _yard(YardAround(_footprint, kGround, kFieldSide)),
          _area(AddStartArea(course.root, _yard)) {}

    // Whatever asks for the course alone runs before RaiseBarns, which adds barn sites to
    // `_footprint`; Populate runs after it, so that Scatter is handed those sites too. LayFields,
    // RaiseBarns and Populate draw from one generator, so an extra draw in one changes the outcome
    // of those after it.
    void Build() {
        LayFields();
        FenceYard();
        for (const Stage& stage : _course.stages) {
            const Transform& checkpoint = stage.checkpoint.transform;
            &stage == &_course.stages.back() ? RaiseWindmill(checkpoint) : RaiseSilo(checkpoint.Position());
            RaiseStilts(stage.root);
        }
        PointToStart();
        RaiseBarns();
        Populate();
        // Last, because it works on what already stands in `_area`. The sails are marked
        // KeepUnmerged for its sake.
        MergeStatic(_area, 2 * kFieldSide);
    }

private:
    // Adds no collider. The object is returned so that the caller can give it one, or children.
    SceneObject& Place(const ModelBuilder& model, Vec3 position, Quat rotation = kNoRotation, bool castShadows = true) {
        SceneObject& object = _area.AddChild("Prop", position, rotation);
        Show(object, model).castShadows = castShadows;
        return object;
    }

    /// Whether no part of the course lies under `point`, or within `margin` of that.
    [[nodiscard]] bool IsClearBelow(Vec3 point, float margin) const {
        // Points less than this far below count as the same level, so a checkpoint's own stage
        // does not block its silo. With `point` at height 20, a step at 14 is ignored and one at
        // 13 counts.
        constexpr float kSameLevel = 6.6f;
        return std::ranges::none_of(_footprint, [=](Vec3 step) {
            return step.y < point.y - kSameLevel && Length(Flat(step - point)) < margin;
        });
    }

    /// A patchwork out to where the haze closes in.
    void LayFields() {
        constexpr int kReach = 11, kFurrowedReach = 4;
        constexpr Color kCrops[] = {Color::Hex(0x86C94E), Color::Hex(0xEBC556), Color::Hex(0x6DBB4A),
                                    Color::Hex(0xA9D455), Color::Hex(0xB98552), Color::Hex(0x79C24C),
                                    Color::Hex(0xF0D676), Color::Hex(0xB296DB), Color::Hex(0x93CF52)};
        for (int row = -kReach; row <= kReach; ++row) {
            for (int column = -kReach; column <= kReach; ++column) {
                // Trims the square grid to a disc: row 7, column 8 gives 113 and stays, row 8,
                // column 8 gives 128 and goes, the limit being 121.
                if (row * row + column * column > kReach * kReach) continue;
                const Vec3 centre = OnGround(_yard.center) + Vec3(column, 0, row) * kFieldSide;
                // Fields by the start take crop 0 without a random draw, and crop 0 is never
                // furrowed.
                const bool isLawn = Distance(centre, _start) < kFieldSide;
                const int crop = isLawn ? 0 : _random.Range(0, static_cast<int>(std::size(kCrops)));
                ModelBuilder model;
                model.Box(kDown * 0.05f, {kFieldSide, 0.1f, kFieldSide}, kCrops[crop], 0);
                // Picks crops 1, 4 and 7, and only near the yard, where the furrows can be made
                // out.
                const bool isFurrowed = crop % 3 == 1 && std::max(std::abs(row), std::abs(column)) <= kFurrowedReach;
                // Ridges at 1.3, 3.9, 6.5 and 9.1, mirrored to eight. Starting at half the pitch
                // keeps the middle pair 2.6 apart like the rest.
                for (float x = 1.3f; isFurrowed && x < kFieldSide / 2 - 1; x += 2.6f) {
                    model.Box(kRight * x, {1.1f, 0.14f, kFieldSide - 2}, kCrops[crop].Shaded(0.86f), 0).Mirror();
                }
                // Neighbouring fields are turned a quarter against each other, so that furrows do
                // not run on from one to the next. Comparing with 0 also suits negative sums,
                // whose remainder is -1.
                Place(model, centre, Euler(0, (row + column) % 2 == 0 ? 0 : 90, 0), false);
            }
        }
    }

    void FenceYard() {
        const Vec3 half = Flat(_yard.extents);
        // In order round the yard, so that each corner and the next share a side. The modulo below
        // joins the last to the first.
        const Vec3 corners[] = {half, {half.x, 0, -half.z}, -half, {-half.x, 0, half.z}};
        for (size_t i = 0; i < std::size(corners); ++i) {
            ModelBuilder model;
            Fence(model, corners[i], corners[(i + 1) % std::size(corners)], 1.8f, 5);
            Place(model, OnGround(_yard.center), kNoRotation, false);
        }
    }

    /// Under a checkpoint, unless an earlier stage is in the way.
    void RaiseSilo(Vec3 top) {
        constexpr float kRadius = 3.3f, kUnderTurf = 1.2f;
        const float height = top.y - kUnderTurf - kGround;
        // Nothing is raised for a checkpoint at or near the ground, nor where a lower part of the
        // course passes within 8.3 of the axis.
        if (height <= 0 || !IsClearBelow(top, kRadius + 5)) return;
        ModelBuilder model;
        // Counted only once a silo is certain, so skipped checkpoints use up no colour.
        Silo(model, kRadius, height, PaintworkOf(_silos++).walls);
        Place(model, OnGround(top)).Add<CylinderCollider>(kRadius, height).center = kUp * height / 2.0f;
    }

    /// Under the floors of the lower stages. They are too thin to need colliders.
    void RaiseStilts(SceneObject& stage) {
        constexpr float kTallest = 22, kPost = 0.3f, kBracePitch = 5;
        for (const Ref<BoxCollider>& box : stage.GetAllInChildren<BoxCollider>(Inactive::Include)) {
            // Chosen by object name: a piece that wants stilts must name its box one of these, as
            // LayCoop does.
            if (box->object.name != "Floor" && box->object.name != "Block") continue;
            const Vec3 underside = box->transform.PointToWorld(box->center + kDown * box->size.y / 2.0f);
            // Posts stand half a unit in from the edges, but never closer than 0.2 to the middle:
            // a floor 3 wide gets them at 1, one 1 wide at 0.2.
            const float height = underside.y - kGround, side = std::max(box->size.x / 2 - 0.5f, 0.2f);
            // A box that rests on the yard or sinks into it has no height left to fill.
            if (height <= 0 || height > kTallest || !IsClearBelow(underside, 5)) continue;
            ModelBuilder model;
            model.Box({side, height / 2, 0}, {kPost, height, kPost}, kDarkWood, 0).Gradient(kWood).Sides(4).Mirror();
            // Braces start just under the floor and stop short of the ground: a height of 12 gives
            // them at 10.4 and 5.4, a height of 3 none.
            for (float y = height - 1.6f; y > 1.5f; y -= kBracePitch) {
                // At 28 degrees a length of 2.3 sides spans about 2.03 across, just enough to
                // reach both posts. The mirrored copy completes the cross.
                model.Box(kUp * y, {2.3f * side, kPost * 0.7f, kPost / 2}, kWood, 0).Turn(0, 0, 28).Sides(4).Mirror();
            }
            Place(model, OnGround(underside), box->transform.Rotation(), false);
        }
    }

    /// Under the finish, with its sails turning beyond it.
    void RaiseWindmill(const Transform& finish) {
        constexpr float kTopRadius = 4, kFootRadius = 8.5f, kCap = 7, kSail = 18, kAxle = 10, kHubDrop = 3.6f;
        const float height = finish.Position().y - 1.3f - kGround;
        // The hub hangs 3.6 below the top and the sails reach 18 further, so at the least height,
        // 25, their tips pass 3.4 above the ground. Anything lower gets a silo.
        if (height < kSail + kCap) return RaiseSilo(finish.Position());
        const float wall = height - kCap;
        // The tower's radius at a height, shared by wall, bands, windows and colliders so that all
        // follow the taper. With a wall of 24 it is 6.55 halfway up.
        const auto radiusAt = [=](float y) { return Lerp(kFootRadius, kTopRadius + 0.6f, y / wall); };
        const Color roof = PaintworkOf(0).walls;
        ModelBuilder tower;
        tower.Cone(kZero, kFootRadius, wall, Color::Hex(0xE8CFA8), radiusAt(wall)).Gradient(kCream).Sides(20);
        tower.Lathe(kUp * wall, {{0, 0}, {6.2f, 0}, {6.2f, 0.5f}, {5.2f, 3.6f}, {kTopRadius - 0.3f, kCap}}, roof)
            .Sides(20);
        tower.Cylinder({0, height - kHubDrop, 0}, 0.7f, kAxle, kDarkWood).Turn(90, 0, 0).Sides(8);
        for (float y = 4; y < wall - 2; y += 7.5f) {
            tower.Cone(kUp * (y + 3), radiusAt(y + 3) + 0.25f, 0.7f, roof, radiusAt(y + 3) + 0.2f).Sides(20);
            tower.Box({0, y, radiusAt(y) - 0.2f}, {1.8f, 2.4f, 0.8f}, kDarkWood, 0.2f).Sides(4).Around(5);
            // The pane's face lies 0.1 in front of the frame's, at 0.3 against 0.2 beyond the
            // wall, so it is not swallowed.
            tower.Box({0, y, radiusAt(y)}, {1.2f, 1.8f, 0.6f}, kYellow, 0).Glow(0.7f).Around(5);
        }
        SceneObject& mill = Place(tower, OnGround(finish.Position()), finish.Rotation());
        // The taper is stepped by nested cylinders, all standing on the ground, the taller the
        // narrower. With a wall of 24 they go from radius 8.2 at height 2 to 4.9 at height 22.
        for (float y = 2; y < wall; y += 2) mill.Add<CylinderCollider>(radiusAt(y), y).center = kUp * y / 2.0f;

        ModelBuilder sails;
        sails.Ball(kZero, 1.4f, roof).Sides(10);
        for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f})
            DrawSail(sails.At(kZero, Euler(0, 0, angle)), kSail, kWhite);
        // An object of its own, so that it can spin while the tower stands still. At 10 from the
        // axis the sails clear the foot, whose radius is 8.5.
        SceneObject& rotor = mill.AddChild("Sails", {0, height - kHubDrop, kAxle}).Add<KeepUnmerged>().object;
        Show(rotor, sails).castShadows = false;
        rotor.Add<Flourish>().spin = {0, 0, 14};
    }

    /// For whoever drops off the first stages, too low to be offered the way back.
    void PointToStart() {
        constexpr float kHighest = 13, kSpacing = 7;
        Vec3 last = _start;
        for (const Vec3 step : _footprint) {
            // Spacing is measured from the last arrow drawn, at first from the start itself, so
            // skipped points do not count.
            if (step.y > kHighest || Length(Flat(step - last)) < kSpacing) continue;
            last = step;
            const Quat home = LookRotation(Flat(_start - step));
            ModelBuilder model;
            DrawChevron(model, {4.5f, 0.1f, 0}, 0, 1.6f, kWhite).Mirror();
            Place(model, OnGround(step), home, false);
        }
    }

    /// In the yard, well away from the course and from each other.
    void RaiseBarns() {
        constexpr int kBarns = 7, kTries = 200;
        constexpr float kElbowRoom = 17;
        constexpr Barn kBarn{{6, 5.2f, 8}};
        // Sites are guessed and rejected, so a crowded yard may end up with fewer than seven
        // barns. The limit on tries keeps the loop finite.
        for (int raised = 0, tries = 0; raised < kBarns && tries < kTries; ++tries) {
            const Vec3 share{_random.Range(-0.9f, 0.9f), 0, _random.Range(-0.9f, 0.9f)};
            const Vec3 site = OnGround(_yard.center + share * _yard.extents);
            // Asking from 1000 up makes course points at practically any height count as below, so
            // barns keep clear of high stages as well.
            if (!IsClearBelow(site + kUp * 1000.0f, kElbowRoom)) continue;
            // Makes the next barns keep their distance from this one, and Scatter sees the site
            // too.
            _footprint.push_back(site);
            ModelBuilder model;
            kBarn.Draw(model, PaintworkOf(raised));
            // The increment comes after the test, so the first barn and every second one after it
            // get a tractor.
            if (raised++ % 2 == 0) Tractor(model.At({5, 0, -4}, Euler(0, 140, 0), 0.6f));
            SceneObject& barn = Place(model, site, Euler(0, _random.Range(0.0f, 360.0f), 0));
            // The body becomes 9.6 by 12.8, with a half diagonal of 8, so two barns 17 apart
            // cannot touch however they are turned.
            barn.transform.SetLocalScale(Vec3(1.6f));
            kBarn.MakeSolid(barn);
        }
    }

    void Populate() {
        // Unless a height range is given, both its ends are the ground. Heights are absolute, not
        // relative to the course.
        const auto strew = [this](int count, Vec2 distance, Vec2 scale, const std::function<void(ModelBuilder&)>& prop,
                                  Vec2 height = Vec2(kGround)) {
            const Scattering where{
                .count = count, .distance = distance, .height = height, .absoluteHeight = true, .scale = scale};
            Scatter(_area, _footprint, where, _random, prop);
        };
        const auto tree = [this](ModelBuilder& model) {
            Tree(model, Lerp(kLeaf, Color::Hex(0xC4CF45), _random.Range(0.0f, 1.0f)));
        };
        const auto hill = [this](ModelBuilder& model) {
            const Color green = Lerp(kLeaf, Color::Hex(0x8FB7A0), _random.Range(0.0f, 1.0f));
            // A unit profile, 2 in radius and 0.62 high. The scales of 24 to 46 below make it 48
            // to 92 in radius and 15 to 29 high.
            model.Lathe(kZero, {{2, 0}, {1.3f, 0.3f}, {0.6f, 0.55f}, {0, 0.62f}}, green).Sides(20);
        };
        strew(60, {14, 60}, {1.6f, 2.6f}, tree);
        strew(50, {55, 120}, {2.4f, 3.6f}, tree);
        strew(36, {12, 34}, {1, 1.4f}, RoundBale);
        strew(16, {13, 30}, {1.2f, 1.5f}, Cow);
        strew(20, {13, 30}, {1.1f, 1.4f}, Sheep);
        strew(44, {150, 200}, {24, 46}, hill);
        strew(9, {26, 70}, {1.3f, 2}, [&](ModelBuilder& model) { Balloon(model, Theme::Accent(_random.Range(0, 6))); },
              {16, 46});
        strew(26, {70, 150}, {4, 8}, [&](ModelBuilder& model) { Cloud(model, _random); }, {44, 72});
    }

    const CourseBuilder& _course;
    // A copy, since RaiseBarns appends to it.
    std::vector<Vec3> _footprint;
    Vec3 _start;
    Bounds _yard;
    SceneObject& _area;
    // The seed is fixed, so the same course gets the same farm every time.
    RandomGenerator _random{11};
    int _silos = 0;
};

}  // namespace

void Farm::Surround(const CourseBuilder& course) {
    AddEveningSky(course.root);
    Farmland(course).Build();
}

}  // namespace content
