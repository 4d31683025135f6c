/*
 * Converts between the world and the screen, and estimates how much of the screen a box takes.
 * Both directions rest on HalfExtent: WorldToScreenPoint divides by it and ScreenToWorldPoint
 * multiplies by it, so a change to one must be matched in the other. Enabled cameras enter
 * Stage<Camera>, from which Main takes the latest.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/Stage.h"
#include "engine/render/View.h"

namespace engine {
namespace {

/// Half the width and height of the view `depth` ahead, with `slope` the tangent of half the field of view.
Vec2 HalfExtent(float aspect, bool orthographic, float size, float slope, float depth) {
    // With a 60 degree field of view, 10 ahead, half the height is 10 * tan(30°), about 5.77. An
    // orthographic view ignores the depth.
    return Vec2(aspect, 1) * (orthographic ? size : depth * slope);
}

/// Where a camera shows points of the world, worked out once for as many points as are asked.
class Projection {
public:
    explicit Projection(const Camera& camera)
        : _eye(camera.transform.Position()),
          _toLocal(Inverse(camera.transform.Rotation())),
          _screen(Camera::ScreenSize()),
          _aspect(camera.Aspect()),
          _size(camera.orthographicSize),
          _slope(std::tan(Radians(camera.fieldOfView) / 2)),
          _orthographic(camera.orthographic) {}

    [[nodiscard]] Vec3 ToScreen(Vec3 world) const {
        const Vec3 local = _toLocal * (world - _eye);
        const Vec2 half = HalfExtent(_aspect, _orthographic, _size, _slope, local.z);
        // In perspective the extent is 0 level with the eye; such points go to the screen's centre
        // instead of dividing by zero.
        const Vec2 fromCenter = half.y == 0 ? Vec2(0) : Vec2(local) / half;
        return {(fromCenter + 1.0f) / 2.0f * _screen, local.z};
    }

private:
    Vec3 _eye;
    Quat _toLocal;
    Vec2 _screen;
    float _aspect, _size, _slope;
    bool _orthographic;
};

}  // namespace

Vec2 Camera::ScreenSize() {
    return glm::max(Screen::Current().Size(), Vec2(1));
}

Ref<Camera> Camera::Main() {
    return Stage<Camera>::Latest();
}

float Camera::Aspect() const {
    return Screen::Current().Aspect();
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) return View::Orthographic(Vec2(aspect, 1) * orthographicSize, nearClip, farClip);
    return View::Perspective(fieldOfView, aspect, nearClip, farClip);
}

Vec2 Camera::HalfExtentAt(float depth) const {
    return HalfExtent(Aspect(), orthographic, orthographicSize, std::tan(Radians(fieldOfView) / 2), depth);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // The offset from the centre one unit ahead, which is the ray's slope. Orthographic rays are
    // all parallel, so theirs is 0.
    const Vec2 slope = orthographic ? Vec2(0) : (point / ScreenSize() * 2.0f - 1.0f) * HalfExtentAt(1);
    return {ScreenToWorldPoint({point, nearClip}), transform.DirectionToWorld(Normalized(Vec3(slope, 1)))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return Projection(*this).ToScreen(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 across = (Vec2(point) / ScreenSize() * 2.0f - 1.0f) * HalfExtentAt(point.z);
    return transform.Position() + transform.DirectionToWorld({across, point.z});
}

std::array<Vec3, 4> Camera::NearCorners(Vec3 eye, Quat facing, float near) const {
    const Vec2 half = HalfExtentAt(near);
    return {eye + facing * Vec3(half.x, half.y, near), eye + facing * Vec3(-half.x, half.y, near),
            eye + facing * Vec3(-half.x, -half.y, near), eye + facing * Vec3(half.x, -half.y, near)};
}

bool Camera::ReachesBehind(const Bounds& box) const {
    // The corner furthest back along the way the camera looks.
    const Vec3 back = transform.Forward();
    // An axis at right angles to the view has sign 0, which is harmless, as it adds nothing to the
    // dot product.
    const Vec3 corner = box.center - box.extents * glm::sign(back);
    return Dot(corner - transform.Position(), back) <= nearClip;
}

float Camera::ShareOfScreen(const Bounds& box) const {
    const Vec2 screen = ScreenSize();
    const Projection projection(*this);
    int behind = 0;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 pick the sides in x, y and z: corner 5 is (1, -1, 1).
        const Vec3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
        const Vec3 seen = projection.ToScreen(box.center + box.extents * sign);
        // In perspective, points behind the eye would come out mirrored and spoil the rectangle.
        if (seen.z <= nearClip) {
            ++behind;
            continue;
        }
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    if (behind == 8) return 0;
    if (behind > 0) {
        // An upright box round the near plane's corners, so the test is generous when the camera
        // is turned. Four points were added, so Result has a value.
        BoundsBuilder lens;
        for (const Vec3 corner : NearCorners()) lens.Add(corner);
        if (box.Intersects(*lens.Result())) return 1;
    }
    // The outer limit of 0 matters for a box off screen: two negative sides would multiply to a
    // positive area. On 1280 by 720, corners from (-100, 200) to (300, 400) leave 300 by 200,
    // about 0.065.
    const Vec2 size = glm::max(glm::min(high, screen) - glm::max(low, Vec2(0)), Vec2(0));
    return size.x * size.y / (screen.x * screen.y);
}

void Camera::OnEnable() {
    Stage<Camera>::Enter(this);
}

void Camera::OnDisable() {
    Stage<Camera>::Leave(this);
}

}  // namespace engine
