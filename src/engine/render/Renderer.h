#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

struct RenderQuality {
    /// Samples to a pixel; 0 leaves the edges to a cheaper smoothing pass.
    int samples = 4;
    /// The side of the sun's shadow map; 0 for no sun shadows.
    int shadowMapSize = 2048;
    /// How far ahead of the camera sun shadows reach, in metres.
    float shadowDistance = 50;
};

/// What the last `Draw` did, shadows and overlay included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// The meshes and textures that the GPU holds.
    int meshes = 0;
    int textures = 0;
};

/// Draws the running app's scene and overlay with OpenGL ES 3.0. The context that is current when it is made must
/// stay so until it is destroyed. It holds nothing of the app, so it may outlive one and draw the next.
class Renderer {
public:
    /// Chooses cheaper settings on a software renderer.
    Renderer();
    ~Renderer();

    /// Draws one frame of the screen's size into the window's back buffer. Without a camera only the sky is behind
    /// the overlay; on a screen without area nothing happens.
    void Draw();
    /// Compiles the usual shaders now, so that no frame stalls on one later. Leaves the window as it is.
    void WarmUp();
    /// Waits until the frame has really been drawn: for timing.
    void Finish();
    /// Draws a frame and returns it. Throws on a screen without area.
    Texture Capture();
    void SavePng(const std::filesystem::path& path) { Capture().SavePng(path); }

    [[nodiscard]] const RenderStats& Stats() const;

    RenderQuality quality;

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};

/// Poses every jointed model that the main camera sees, as drawing needs it: the orbit rig does this once it has placed
/// the camera, drawing does it first, and so must whatever looks at the bodies in a frame that is not drawn, so that
/// they stand as a player sees them, drawn or not.
void PoseWhatTheCameraSees();

}  // namespace engine
