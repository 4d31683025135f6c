#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "drive/Steadiness.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
class Renderer;
class SceneObject;
struct Bounds;
}  // namespace engine

namespace drive {

/// How much of the picture the body's drawn triangles cover, from 0 to 1, faded or not: a coarse grid across the
/// picture, each of whose cells counts when its middle falls within a triangle, cut at the near plane, of a running
/// mesh in the body.
float ShareDrawn(const engine::Camera& camera, const engine::SceneObject& body);

/// What a small picture of the frame shows of the player's body, drawn in a colour of its own and depth-tested against
/// everything else that is drawn solid.
struct Sighting {
    /// Red where the body falls, hidden or not; green where nothing solid stands before it.
    engine::Texture picture;
    /// The share of the picture that the body falls on.
    float covers = 0;
    /// The share of the body's own pixels that can be seen; none when it falls on none.
    float seen = 0;
};

/// The picture for the frame as it stands, taken by `display` from the main camera.
Sighting Sight(engine::Renderer& display, const engine::SceneObject& body);

/// Looks through the camera once a frame, as a player would, for what should never be seen: the near plane cutting
/// into something drawn, faded or not, for two frames running; the player's own body, faded or not, or anything else
/// faded filling much of the picture. A few times a second it takes a small picture of the frame and reads from it
/// whether the player can be seen: out of the picture or wholly hidden for longer than something swinging past takes
/// is a fault, unless they are dying, falling where nothing lies below, or being put back. While the rig places the
/// camera, it also judges from the pose as drawn whether the camera moves like one (`SteadinessJudge`), but while the
/// player is dying or falling where nothing lies below: a camera that pumps, snaps or will not come to rest is at
/// fault.
class CameraProbe {
public:
    /// What is wrong in this frame, or nothing.
    std::optional<std::string> Look(engine::Renderer& display);
    /// Notes the fingers that go down on the look area in this frame, called as the frame's input comes in, before
    /// the interface routes it: a finger put down there as the player saw the screen turns the view at the player's
    /// hand, whatever comes up over it later in the frame, as a popup's dimmer. Uncalled, the probe notes them as it
    /// looks.
    void NoteFingers();
    /// The last picture, none before the first or while there is no body to look for.
    [[nodiscard]] const std::optional<Sighting>& LastSighting() const { return _sighting; }
    /// How the camera moved in the frames that the rig placed it, and what of that was at fault.
    [[nodiscard]] const SteadinessTally& Steadiness() const { return _steadiness.Tally(); }

private:
    std::optional<std::string> Unseen(const engine::Camera& camera, const engine::SceneObject* body);
    std::optional<std::string> JudgeSteadiness(const engine::Camera& camera, const engine::SceneObject* body);
    /// Whether a finger on the look area moved in this frame.
    bool TurnedByPlayer();

    std::optional<Sighting> _sighting;
    double _nextPicture = 0;
    /// In game time and in real time.
    std::optional<std::pair<double, double>> _unseenSince;
    bool _cutBefore = false;
    bool _filledBefore = false;
    SteadinessJudge _steadiness;
    /// The touches that began on the look area and are not yet over, and the frame whose new ones were last noted.
    std::set<int> _lookFingers;
    std::optional<uint64_t> _notedIn;
};

}  // namespace drive
