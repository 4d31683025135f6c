/*
 * Turns float colours into 8-bit pixels, keeps them row by row in one array and writes that array
 * out as a PNG. `At` and `Set` both go through the bounds check in `IndexOf`, while `Pixels` and
 * `Edit` hand out the array itself.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include <cairo.h>
#include <fmt/core.h>

namespace engine {

Pixel Pixel::From(Color color) {
    // The test against 0 also turns a NaN into 0. Adding 0.5 rounds to the nearest step: 0.5 gives
    // 128, where truncation alone would give 127.
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Pixel Pixel::Premultiplied() const {
    // Adding 127 rounds to nearest: 3 at alpha 128 gives 511 / 255 = 2, not 1.
    const auto scaled = [this](uint8_t channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
}

Texture::Texture(int width, int height, Color fill) : _size(width, height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument(fmt::format("a texture of {}x{} pixels", width, height));
    _pixels.assign(static_cast<size_t>(width) * height, Pixel::From(fill));
}

size_t Texture::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw std::out_of_range(fmt::format("({}, {}) is outside a texture of {}x{} pixels", x, y, _size.x, _size.y));
    }
    return static_cast<size_t>(y) * _size.x + x;
}

void Texture::SavePng(const std::filesystem::path& path) const {
    std::vector<uint32_t> words;
    words.reserve(_pixels.size());
    // Cairo's first row is the top one, ours is the bottom one, so the rows are walked backwards.
    for (int y = _size.y - 1; y >= 0; --y) {
        for (int x = 0; x < _size.x; ++x) {
            const Pixel pixel = premultiplied ? At(x, y) : At(x, y).Premultiplied();
            words.push_back(uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
    }
    // Cairo borrows the words instead of copying them, so they must outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                                   CAIRO_FORMAT_ARGB32, _size.x, _size.y, _size.x * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), cairo_status_to_string(status)));
    }
}

}  // namespace engine
