#pragma once

#include <cstdint>

namespace engine {

/// A display colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// All three from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and brighter above, with the same alpha.
    [[nodiscard]] constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The game's colours, shared by its world and its interface.
namespace palette {
inline constexpr Color kCoral = Color::Hex(0xFF5D73);
inline constexpr Color kOrange = Color::Hex(0xFFA53B);
inline constexpr Color kYellow = Color::Hex(0xFFD23F);
inline constexpr Color kMint = Color::Hex(0x4CD4B0);
inline constexpr Color kBlue = Color::Hex(0x4AA8FF);
inline constexpr Color kViolet = Color::Hex(0xA678FF);
inline constexpr Color kGrass = Color::Hex(0x7ED957);
inline constexpr Color kEarth = Color::Hex(0xC58F5D);
inline constexpr Color kCream = Color::Hex(0xFFF6E3);
inline constexpr Color kInk = Color::Hex(0x23203A);
/// Whatever kills, and nothing else.
inline constexpr Color kDanger = Color::Hex(0xFF4A1C);
}  // namespace palette

}  // namespace engine
