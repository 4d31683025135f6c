#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/Stage.h"
#include "engine/render/View.h"

namespace engine {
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
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : depth * std::tan(Radians(fieldOfView) / 2));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 slope = orthographic ? Vec2(0) : (point / ScreenSize() * 2.0f - 1.0f) * HalfExtentAt(1);
    return {ScreenToWorldPoint({point, nearClip}), transform.DirectionToWorld(Normalized(Vec3(slope, 1)))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = transform.DirectionToLocal(world - transform.Position());
    const Vec2 half = HalfExtentAt(local.z);
    const Vec2 fromCenter = half.y == 0 ? Vec2(0) : Vec2(local) / half;
    return {(fromCenter + 1.0f) / 2.0f * ScreenSize(), local.z};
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
    const Vec3 corner = box.center - box.extents * glm::sign(back);
    return Dot(corner - transform.Position(), back) <= nearClip;
}

float Camera::ShareOfScreen(const Bounds& box) const {
    const Vec2 screen = ScreenSize();
    int behind = 0;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
        const Vec3 seen = WorldToScreenPoint(box.center + box.extents * sign);
        if (seen.z <= nearClip) {
            ++behind;
            continue;
        }
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    if (behind == 8) return 0;
    if (behind > 0) {
        BoundsBuilder lens;
        for (const Vec3 corner : NearCorners()) lens.Add(corner);
        if (box.Intersects(*lens.Result())) return 1;
    }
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
