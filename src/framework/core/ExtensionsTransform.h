#pragma once

#include <optional>

#include "engine/scene/Transform.h"
#include "framework/core/Framework.h"

// Changes to single axes of a transform; the axes that a name leaves out keep their values.
namespace Ostrel {
namespace detail {

struct Axes {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;
};

inline Vec3 With(Vec3 v, Axes changed) {
    return {changed.x.value_or(v.x), changed.y.value_or(v.y), changed.z.value_or(v.z)};
}

}  // namespace detail

// clang-format off
// World position.
inline void SetX(Transform& t, float x) { t.SetPosition(detail::With(t.Position(), {.x = x})); }
inline void SetY(Transform& t, float y) { t.SetPosition(detail::With(t.Position(), {.y = y})); }
inline void SetZ(Transform& t, float z) { t.SetPosition(detail::With(t.Position(), {.z = z})); }
inline void SetXY(Transform& t, float x, float y) { t.SetPosition(detail::With(t.Position(), {.x = x, .y = y})); }
inline void SetXZ(Transform& t, float x, float z) { t.SetPosition(detail::With(t.Position(), {.x = x, .z = z})); }
inline void SetYZ(Transform& t, float y, float z) { t.SetPosition(detail::With(t.Position(), {.y = y, .z = z})); }
inline void SetXYZ(Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }
inline void TranslateX(Transform& t, float x) { t.SetPosition(t.Position() + Vec3(x, 0, 0)); }
inline void TranslateY(Transform& t, float y) { t.SetPosition(t.Position() + Vec3(0, y, 0)); }
inline void TranslateZ(Transform& t, float z) { t.SetPosition(t.Position() + Vec3(0, 0, z)); }
inline void TranslateXY(Transform& t, float x, float y) { t.SetPosition(t.Position() + Vec3(x, y, 0)); }
inline void TranslateXZ(Transform& t, float x, float z) { t.SetPosition(t.Position() + Vec3(x, 0, z)); }
inline void TranslateYZ(Transform& t, float y, float z) { t.SetPosition(t.Position() + Vec3(0, y, z)); }
inline void TranslateXYZ(Transform& t, float x, float y, float z) { t.SetPosition(t.Position() + Vec3(x, y, z)); }
inline void ResetPosition(Transform& t) { t.SetPosition(kZero); }

// Local position.
inline void SetLocalX(Transform& t, float x) { t.SetLocalPosition(detail::With(t.LocalPosition(), {.x = x})); }
inline void SetLocalY(Transform& t, float y) { t.SetLocalPosition(detail::With(t.LocalPosition(), {.y = y})); }
inline void SetLocalZ(Transform& t, float z) { t.SetLocalPosition(detail::With(t.LocalPosition(), {.z = z})); }
inline void SetLocalXY(Transform& t, float x, float y) {
    t.SetLocalPosition(detail::With(t.LocalPosition(), {.x = x, .y = y}));
}
inline void SetLocalXZ(Transform& t, float x, float z) {
    t.SetLocalPosition(detail::With(t.LocalPosition(), {.x = x, .z = z}));
}
inline void SetLocalYZ(Transform& t, float y, float z) {
    t.SetLocalPosition(detail::With(t.LocalPosition(), {.y = y, .z = z}));
}
inline void SetLocalXYZ(Transform& t, float x, float y, float z) { t.SetLocalPosition({x, y, z}); }
inline void TranslateLocalX(Transform& t, float x) { t.SetLocalPosition(t.LocalPosition() + Vec3(x, 0, 0)); }
inline void TranslateLocalY(Transform& t, float y) { t.SetLocalPosition(t.LocalPosition() + Vec3(0, y, 0)); }
inline void TranslateLocalZ(Transform& t, float z) { t.SetLocalPosition(t.LocalPosition() + Vec3(0, 0, z)); }
inline void TranslateLocalXY(Transform& t, float x, float y) { t.SetLocalPosition(t.LocalPosition() + Vec3(x, y, 0)); }
inline void TranslateLocalXZ(Transform& t, float x, float z) { t.SetLocalPosition(t.LocalPosition() + Vec3(x, 0, z)); }
inline void TranslateLocalYZ(Transform& t, float y, float z) { t.SetLocalPosition(t.LocalPosition() + Vec3(0, y, z)); }
inline void TranslateLocalXYZ(Transform& t, float x, float y, float z) {
    t.SetLocalPosition(t.LocalPosition() + Vec3(x, y, z));
}
inline void ResetLocalPosition(Transform& t) { t.SetLocalPosition(kZero); }

// Local scale.
inline void SetScaleX(Transform& t, float x) { t.SetLocalScale(detail::With(t.LocalScale(), {.x = x})); }
inline void SetScaleY(Transform& t, float y) { t.SetLocalScale(detail::With(t.LocalScale(), {.y = y})); }
inline void SetScaleZ(Transform& t, float z) { t.SetLocalScale(detail::With(t.LocalScale(), {.z = z})); }
inline void SetScaleXY(Transform& t, float x, float y) {
    t.SetLocalScale(detail::With(t.LocalScale(), {.x = x, .y = y}));
}
inline void SetScaleXY(Transform& t, float all) { SetScaleXY(t, all, all); }
inline void SetScaleXZ(Transform& t, float x, float z) {
    t.SetLocalScale(detail::With(t.LocalScale(), {.x = x, .z = z}));
}
inline void SetScaleYZ(Transform& t, float y, float z) {
    t.SetLocalScale(detail::With(t.LocalScale(), {.y = y, .z = z}));
}
inline void SetScale(Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
inline void SetScale(Transform& t, float all) { SetScale(t, all, all, all); }
inline void ScaleByX(Transform& t, float x) { t.SetLocalScale(t.LocalScale() * Vec3(x, 1, 1)); }
inline void ScaleByY(Transform& t, float y) { t.SetLocalScale(t.LocalScale() * Vec3(1, y, 1)); }
inline void ScaleByZ(Transform& t, float z) { t.SetLocalScale(t.LocalScale() * Vec3(1, 1, z)); }
inline void ScaleByXY(Transform& t, float x, float y) { t.SetLocalScale(t.LocalScale() * Vec3(x, y, 1)); }
inline void ScaleByXY(Transform& t, float all) { ScaleByXY(t, all, all); }
inline void ScaleByXZ(Transform& t, float x, float z) { t.SetLocalScale(t.LocalScale() * Vec3(x, 1, z)); }
inline void ScaleByXZ(Transform& t, float all) { ScaleByXZ(t, all, all); }
inline void ScaleByYZ(Transform& t, float y, float z) { t.SetLocalScale(t.LocalScale() * Vec3(1, y, z)); }
inline void ScaleByYZ(Transform& t, float all) { ScaleByYZ(t, all, all); }
inline void ScaleByXYZ(Transform& t, float x, float y, float z) { t.SetLocalScale(t.LocalScale() * Vec3(x, y, z)); }
inline void ScaleByXYZ(Transform& t, float all) { ScaleByXYZ(t, all, all, all); }

// Rotation, in degrees. `RotateAround` turns about the transform's own axis.
inline void RotateAroundX(Transform& t, float angle) {
    t.SetLocalRotation(t.LocalRotation() * AngleAxis(angle, kRight));
}
inline void RotateAroundY(Transform& t, float angle) { t.SetLocalRotation(t.LocalRotation() * AngleAxis(angle, kUp)); }
inline void RotateAroundZ(Transform& t, float angle) {
    t.SetLocalRotation(t.LocalRotation() * AngleAxis(angle, kForward));
}
inline void SetRotationX(Transform& t, float x) { t.SetEulerAngles(detail::With(t.EulerAngles(), {.x = x})); }
inline void SetRotationY(Transform& t, float y) { t.SetEulerAngles(detail::With(t.EulerAngles(), {.y = y})); }
inline void SetRotationZ(Transform& t, float z) { t.SetEulerAngles(detail::With(t.EulerAngles(), {.z = z})); }
inline void SetLocalRotationX(Transform& t, float x) {
    t.SetLocalEulerAngles(detail::With(t.LocalEulerAngles(), {.x = x}));
}
inline void SetLocalRotationY(Transform& t, float y) {
    t.SetLocalEulerAngles(detail::With(t.LocalEulerAngles(), {.y = y}));
}
inline void SetLocalRotationZ(Transform& t, float z) {
    t.SetLocalEulerAngles(detail::With(t.LocalEulerAngles(), {.z = z}));
}
inline void ResetRotation(Transform& t) { t.SetRotation(kNoRotation); }
inline void ResetLocalRotation(Transform& t) { t.SetLocalRotation(kNoRotation); }
// clang-format on

}  // namespace Ostrel
