#pragma once

#include "engine/render/Camera.h"
#include "framework/core/Framework.h"

// What an orthographic camera sees, in metres.
namespace Ostrel {

inline float GetOrthoSizeFromHeight(const Camera& /*camera*/, float height) {
    return height / 2;
}
inline float GetOrthoSizeFromWidth(const Camera& camera, float width) {
    return width / camera.Aspect() / 2;
}
inline void SetHeight(Camera& camera, float height) {
    camera.orthographicSize = GetOrthoSizeFromHeight(camera, height);
}
inline void SetWidth(Camera& camera, float width) {
    camera.orthographicSize = GetOrthoSizeFromWidth(camera, width);
}
inline float GetHeight(const Camera& camera) {
    return 2 * camera.orthographicSize;
}
inline float GetWidth(const Camera& camera) {
    return GetHeight(camera) * camera.Aspect();
}

inline float Top(const Camera& camera) {
    return camera.transform.Position().y + GetHeight(camera) / 2;
}
inline float Bottom(const Camera& camera) {
    return camera.transform.Position().y - GetHeight(camera) / 2;
}
inline float Right(const Camera& camera) {
    return camera.transform.Position().x + GetWidth(camera) / 2;
}
inline float Left(const Camera& camera) {
    return camera.transform.Position().x - GetWidth(camera) / 2;
}

}  // namespace Ostrel
