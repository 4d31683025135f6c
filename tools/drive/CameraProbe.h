#pragma once

#include <optional>
#include <string>

namespace drive {

/// Looks through the camera once a frame, as a player would, for what should never be seen: the near plane cutting
/// into something for two frames running, the player's own body filling the picture, or the camera stuck behind the
/// scenery, out of sight of what it follows, for longer than something swinging past takes.
class CameraProbe {
public:
    /// What is wrong in this frame, or nothing.
    std::optional<std::string> Look();

private:
    std::optional<double> _hiddenSince;
    bool _cutBefore = false;
};

}  // namespace drive
