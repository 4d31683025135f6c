#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace engine {

struct OverlayVertex {
    /// Pixels from the screen's bottom left.
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// The flat triangles laid over the world in one drawn frame, in the order of adding and seen from either side.
/// Neighbours with the same texture and clip share a draw call.
class Overlay {
public:
    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::optional<Rect> clip;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// Raised with an empty overlay for each frame that is drawn, and never otherwise.
    static Event<Overlay&>& EventFill();

    /// Three `indices` into `vertices` to a triangle. No texture means plain colour; `clip` is in pixels.
    void Add(const std::shared_ptr<const Texture>& texture, std::span<const OverlayVertex> vertices,
             std::span<const uint32_t> indices, const std::optional<Rect>& clip = {});
    /// The corners go round the quad.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<OverlayVertex, 4>& corners,
                 const std::optional<Rect>& clip = {});
    void AddRect(const std::shared_ptr<const Texture>& texture, const Rect& rect, const Rect& uv, Color color,
                 const std::optional<Rect>& clip = {});
    void Clear();

    [[nodiscard]] const std::vector<OverlayVertex>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<uint32_t>& Indices() const { return _indices; }
    [[nodiscard]] const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<OverlayVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace engine
