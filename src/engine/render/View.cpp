/*
 * Builds a view's matrix and derives from it, once, the six planes that `Sees` tests. Assigning to
 * the public fields later does not move those planes.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

// `projection[2][3]` is 1 for a perspective and 0 for an orthographic projection, whose spread is
// therefore zero.
View::View(Vec3 eye, Quat facing, const Mat4& projection)
    : position(eye),
      rotation(facing),
      spread(Vec2(1 / projection[0][0], 1 / projection[1][1]) * projection[2][3]),
      toClip(projection * FromWorld(eye, facing)) {
    // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the w row
    // plus or minus another row.
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

Mat4 View::FromWorld(Vec3 eye, Quat facing) {
    return Compose(Inverse(facing) * -eye, Inverse(facing));
}

Mat4 View::Perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
}

Mat4 View::Orthographic(Vec2 halfSize, float nearClip, float farClip) {
    return glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip);
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the box's corner farthest along the plane's normal. Only the sign counts, so the
        // planes need no normalising.
        return Dot(plane, bounds.center) + plane.w + Dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
    });
}

float View::DistanceTo(const Bounds& bounds) const {
    return Length(glm::max(glm::abs(position - bounds.center) - bounds.extents, kZero));
}

}  // namespace engine
