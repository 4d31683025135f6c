#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// A picture that nobody sees, with one triangle for each usual kind of surface. A graphics driver finishes compiling
/// a shader only when it first draws with it, which takes many frames' time.
class Rehearsal {
public:
    Rehearsal();
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

    /// Points into this.
    DrawList list;

private:
    void Add(const Mesh& mesh, const Material& material, size_t joints = 1);

    Mesh _still;
    Mesh _swaying;
    Material _plain;
    Material _faded{.blend = Blend::Alpha};
    Material _water{.shader = Shader::Water};
    Material _tiled;
};

}  // namespace engine
