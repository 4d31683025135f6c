#pragma once

#include "content/Content.h"
#include "engine/render/Sprite.h"

namespace content {

inline constexpr const char* kLogoDrennic = "Sdk/LogoDrennic";
inline constexpr const char* kLogoUlvane = "Sdk/LogoUlvane";

/// A kite in a blue sky.
Sprite PaintDrennicLogo();
/// A crescent moon and its stars.
Sprite PaintUlvaneLogo();

}  // namespace content
