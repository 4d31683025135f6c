#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/math/Shapes.h"
#include "engine/render/SightLine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;

/// How the camera keeps its distance from the body.
enum class Boom {
    /// It rises over the body, or swings round it, rather than come so near that the body fills the picture.
    Keeps,
    /// For a body that goes where the camera looks: it comes in, and turns or tilts by itself only where the body would
    /// otherwise pass the lens, as when it swims at a camera with a rock behind it.
    Steers,
};

/// What the camera frames of the body that it follows: the box round the body and the points up its middle that it
/// keeps in sight, how near it may come, what hides the body, and when the body or something faded fills the picture.
/// The one rule that the rig and whatever clears the view for it ask, with every threshold of it named here.
class Framing {
public:
    /// An opaque still thing that stands before one of the points kept in sight, further from it than this share of the
    /// way to the camera, hides that part of the body; nearer the point, it is what the body stands on or beside.
    static constexpr float kWellBefore = 0.25f;
    /// Metres from a point kept in sight within which a thing touches it, as the floor does the feet or the sand a fish
    /// lying on it, and hides nothing.
    static constexpr float kTouching = 0.3f;
    /// Still things before more than this share of the points that have a say hide the body, faded or not.
    static constexpr float kMost = 0.5f;
    /// A share of the picture beyond which something faded, or a body so close, washes over it.
    static constexpr float kWashedOver = 0.5f;
    /// Shares of the picture that the box round the body covers: the body begins to fade at the first, and is faint,
    /// at `kFaint`, from the second.
    static constexpr float kFadeFrom = 0.24f, kFadeTo = 0.34f, kFaint = 0.2f;
    /// A share of the picture beyond which a jointed model so close crowds it, and is better left undrawn.
    static constexpr float kCrowding = 0.3f;
    /// The share of the way from the middle of the picture to its edge that the middle of the body may be taken by the
    /// camera's lag behind it.
    static constexpr float kWithin = 0.8f;
    /// Metres: the least that the camera keeps from a body that does not steer by the view.
    static constexpr float kLeastDistance = 2;

    /// The body that `followed` is within: the nearest of it and its parents that is a character or a fish, or else
    /// its own object, as the camera may follow a mark at a body's head.
    static Ref<SceneObject> BodyOf(const Transform& followed);
    /// The box round a body's running meshes, faded or not, as drawn but for fades: none without any.
    static std::optional<Bounds> BodyBox(const SceneObject& body);
    /// The points up the middle of a body in that box to keep in sight: by the feet, at the middle and towards the
    /// head.
    static std::array<Vec3, 3> BodyPoints(const Bounds& body);
    /// Metres nearer than which the camera does not come to a body in that box. Nearer than two boxes, the box would
    /// fill about a third of the picture. A body that steers by the view is let come as near as the view allows before
    /// the view turns by itself, which is as seldom as it may: to where its box would wash over the picture, which a
    /// narrow view reaches further off.
    static float Closest(const Bounds& body, Boom boom, float fieldOfView, float aspect);
    /// Metres nearer than which a body in that box would wash over the picture.
    static float WashesOver(const Bounds& body, float fieldOfView, float aspect);

    /// The first surface on the way out from a point of a body, past the thing that the point is within, if any, such
    /// as a cap that a head has pushed into: no place of the camera would see out of that.
    static std::optional<SurfaceHit> WayOut(const SightLines& sight, Vec3 from, Vec3 to);
    /// Of the scenery that `sight` stops at, the thing nearest the body of those that hide it from an eye there: a
    /// still thing before most of the points, or an opaque still thing well before any one; none where the body is in
    /// sight. A moving thing passes, and is left to pass. A thing touching a point hides nothing, and a point within a
    /// thing, which no eye would see, has no say.
    static std::optional<SurfaceHit> HiddenBy(const SightLines& sight, std::span<const Vec3> points, Vec3 eye);
    /// The first thing on the way from the eye to the middle of the body whose box holds that middle, as a gift that a
    /// fish has swum into: no place of the camera would see the body through it. None where the first thing does not
    /// hold the body.
    static std::optional<SurfaceHit> Holding(const SightLines& sight, const Bounds& body, Vec3 eye);
    /// How opaque to draw a body whose box covers that share of the picture, so that the player still sees the way.
    static float Opacity(float share);

    /// Frames `body`, or nothing, as drawn now, for a camera of `camera`'s shape with that field of view.
    void Take(Ref<SceneObject> body, Boom boom, const Camera* camera, float fieldOfView);

    /// The body framed, if any.
    [[nodiscard]] const Ref<SceneObject>& Body() const { return _body; }
    /// Its box, none without a body or without meshes.
    [[nodiscard]] const std::optional<Bounds>& Box() const { return _box; }
    /// The points up its middle, none without a box.
    [[nodiscard]] std::span<const Vec3> Points() const {
        return _box ? std::span<const Vec3>(_points) : std::span<const Vec3>();
    }
    /// The middle of the body, if it has a box.
    [[nodiscard]] std::optional<Vec3> Middle() const {
        return _box ? std::optional(_points[_points.size() / 2]) : std::nullopt;
    }
    /// Metres nearer than which the camera does not come; 0 without a box.
    [[nodiscard]] float Closest() const { return _closest; }
    /// Metres nearer than which the body washes over the picture; 0 without a box.
    [[nodiscard]] float WashesOver() const { return _washesOver; }

private:
    Ref<SceneObject> _body;
    std::optional<Bounds> _box;
    std::array<Vec3, 3> _points{};
    float _closest = 0;
    float _washesOver = 0;
};

}  // namespace engine
