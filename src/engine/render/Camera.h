#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Which depth pictures a camera asks for. Only recorded: no shader of the game reads one.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

/// Looks along its object's forward axis and fills the screen. Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    /// The camera that is drawn: of those running, the one enabled last. None when there is none.
    static Ref<Camera> Main();

    /// In pixels, at least one each way.
    [[nodiscard]] static Vec2 ScreenSize();
    /// The screen's width over its height; 1 for a screen without area.
    [[nodiscard]] float Aspect() const;
    [[nodiscard]] Mat4 ProjectionMatrix(float aspect) const;

    /// Starts on the near plane.
    [[nodiscard]] Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The inverse of `WorldToScreenPoint`.
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// The corners of the near plane, in turn round its edge, were the camera there and so turned.
    [[nodiscard]] std::array<Vec3, 4> NearCorners(Vec3 eye, Quat facing, float near) const;
    [[nodiscard]] std::array<Vec3, 4> NearCorners(Vec3 eye, Quat facing) const {
        return NearCorners(eye, facing, nearClip);
    }
    [[nodiscard]] std::array<Vec3, 4> NearCorners() const {
        return NearCorners(transform.Position(), transform.Rotation());
    }
    /// Whether some of the box lies behind the near plane.
    [[nodiscard]] bool ReachesBehind(const Bounds& box) const;
    /// How much of the screen the box covers, from 0 to 1: none when it is all behind the near plane, all of it when
    /// it takes in the near plane, and what its corners in front of the lens cover when it reaches behind beside it.
    [[nodiscard]] float ShareOfScreen(const Bounds& box) const;

    /// From the bottom of the screen to the top.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height seen by an orthographic camera, in metres.
    float orthographicSize = 5;
    float nearClip = 0.2f;
    float farClip = 500;
    LayerMask cullingMask = LayerMask::All();
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the size of what is seen that far ahead.
    [[nodiscard]] Vec2 HalfExtentAt(float depth) const;
};

}  // namespace engine
