#pragma once

#include <functional>
#include <span>

#include "engine/ui/WorldCanvasRenderer.h"

namespace support {

/// The screen rectangle of a control of the playing screen, found by name; `kBanner` is the advert's.
engine::Rect ControlRect(std::string_view name);
inline constexpr std::string_view kBanner = "banner";

/// Stands a world text in turn on the middle of each control, on the middle of the control's edge towards the middle of
/// the screen and on the screen's side edges, 10 m ahead of the main camera, and checks that it is drawn whole on the
/// screen, clear of every control and near its place; on a control's middle it may instead not be drawn at all.
/// `standAt` puts the text at a point of the world and answers with its renderer, which has had a frame since.
void ExpectKeptClear(std::span<const std::string_view> controls,
                     const std::function<const engine::WorldCanvasRenderer&(engine::Vec3 point)>& standAt);

}  // namespace support
