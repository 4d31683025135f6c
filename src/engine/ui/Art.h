#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// clang-format off
enum class Icon : uint8_t {
    None, Gear, Skip, Shirt, Jump, Slap, Close, Play, Video, Home, Music, Sound, Vibration, Lock, Check, Star, Gift,
    Swap, Wing, Bolt, Shield, Fish, Heart, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Hand, WifiOff, Web, Trophy, Flag,
    Wrench, Count
};
// clang-format on

/// A picture of the widget set. It is only a description: it is painted when first drawn, at the size it is shown.
struct Art {
    enum class Shape : uint8_t {
        None,
        Plain,     ///< a sharp rectangle
        Flat,      ///< a rounded box
        Chunky,    ///< a glossy box with an ink outline and a darker lip
        Panel,     ///< a matt box with an ink outline and a darker lip
        Well,      ///< a sunken box with an ink outline
        Gloss,     ///< a glossy box with no outline: what fills a bar
        Ribbon,    ///< a title band with folded tails
        Ring,      ///< a circle's rim
        Pad,       ///< a joystick's base
        Glow,      ///< a soft round light
        Rays,      ///< a sunburst
        Pictogram  ///< `icon`, with an ink outline
    };
    /// A corner radius that makes a box a pill, or a square a disc.
    static constexpr float kRound = 1000;

    static constexpr Art Of(Icon icon, Color color = kWhite) { return {Shape::Pictogram, color, 0, icon}; }
    bool operator==(const Art&) const = default;

    Shape shape = Shape::Plain;
    /// Painted in, so that outlines stay ink. To animate a colour, tween the graphic's instead.
    Color color = kWhite;
    /// Of a box's corners, or the thickness of a ring, in canvas units.
    float radius = 24;
    Icon icon = Icon::None;
};

}  // namespace engine
