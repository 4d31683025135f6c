#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Objects.h"

namespace engine::gl {

/// The uniforms that hold for a whole picture: its view and its light.
class FrameBlock {
public:
    /// The GLSL that declares the block, for the front of a shader.
    static std::string Declaration();

    void Upload(const DrawList& list, const Lighting& lighting, int shadowMapSize);

private:
    Buffer _buffer;
};

}  // namespace engine::gl
