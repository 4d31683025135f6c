/*
 * Gathers coloured, textured triangles into one vertex list, one index list and the batches that
 * cut the index list into draw calls. AddRect works out corners for AddQuad, which hands six fixed
 * indices to Add, where all the writing is done.
 */
#include "engine/render/Overlay.h"

#include <stdexcept>

#include "engine/core/Global.h"

namespace engine {

Event<Overlay&>& Overlay::EventFill() {
    return Global<Event<Overlay&>>();
}

void Overlay::Add(const std::shared_ptr<const Texture>& texture, std::span<const OverlayVertex> vertices,
                  std::span<const uint32_t> indices, const std::optional<Rect>& clip) {
    if (indices.empty()) return;
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::invalid_argument("the overlay's indices do not make triangles of its vertices");
    }
    // Only the last batch may grow, because joining an earlier one would change the order of
    // drawing.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != clip) {
        _batches.push_back({texture, clip, _indices.size()});
    }
    // Indices are shifted past the vertices already held, so this must come before those are
    // appended: after four vertices, 0, 1, 2 becomes 4, 5, 6.
    for (const uint32_t index : indices) _indices.push_back(static_cast<uint32_t>(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _batches.back().indexCount += indices.size();
}

void Overlay::AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<OverlayVertex, 4>& corners,
                      const std::optional<Rect>& clip) {
    static constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    Add(texture, corners, kQuad, clip);
}

void Overlay::AddRect(const std::shared_ptr<const Texture>& texture, const Rect& rect, const Rect& uv, Color color,
                      const std::optional<Rect>& clip) {
    const auto corner = [&](Vec2 at) {
        return OverlayVertex{rect.Min() + rect.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    AddQuad(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, clip);
}

void Overlay::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

}  // namespace engine
