#pragma once

#include <optional>
#include <string>

namespace engine {
class Camera;
class SceneObject;
struct Bounds;
}  // namespace engine

namespace drive {

/// How much of the picture the body's drawn triangles cover, from 0 to 1, faded or not: a coarse grid across the
/// picture, each of whose cells counts when its middle falls within a triangle, cut at the near plane, of a running
/// mesh in the body.
float ShareDrawn(const engine::Camera& camera, const engine::SceneObject& body);

/// Looks through the camera once a frame, as a player would, for what should never be seen: the near plane cutting
/// into something drawn, faded or not, for two frames running; the player's own body, faded or not, or anything else
/// faded filling much of the picture; or the scenery hiding the player for longer than something swinging past takes.
class CameraProbe {
public:
    /// What is wrong in this frame, or nothing.
    std::optional<std::string> Look();

private:
    std::optional<double> _hiddenSince;
    bool _cutBefore = false;
    bool _filledBefore = false;
};

}  // namespace drive
