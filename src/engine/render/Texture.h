#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Revision.h"

namespace engine {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Channels are clamped.
    static Pixel From(Color color);
    [[nodiscard]] Pixel Premultiplied() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, sent to the GPU when it is first drawn and after each change. Row 0 is the bottom, at v = 0.
class Texture {
public:
    /// Throws unless both sides are positive.
    Texture(int width, int height, Color fill = kClear);

    [[nodiscard]] int Width() const { return _size.x; }
    [[nodiscard]] int Height() const { return _size.y; }
    [[nodiscard]] Vec2Int Size() const { return _size; }

    /// Both throw for a place outside the picture.
    [[nodiscard]] Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    void Set(int x, int y, Color color) { Edit()[IndexOf(x, y)] = Pixel::From(color); }

    [[nodiscard]] std::span<const Pixel> Pixels() const { return _pixels; }
    /// The pixels, row by row, for writing before the next draw.
    std::span<Pixel> Edit() {
        _revision.Advance();
        return _pixels;
    }
    [[nodiscard]] const Revision& GetRevision() const { return _revision; }

    /// Throws, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    // Set these before the first draw.
    /// Tiles beyond 0..1 instead of stretching its edge.
    bool repeat = false;
    /// For pictures seen at a slant or far smaller than they are; costs drawing time.
    bool mipmaps = false;
    /// The colours are already multiplied by alpha.
    bool premultiplied = false;

private:
    [[nodiscard]] size_t IndexOf(int x, int y) const;

    Vec2Int _size;
    std::vector<Pixel> _pixels;
    Revision _revision;
};

}  // namespace engine
