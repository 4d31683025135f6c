#include "content/modes/fish/Framing.h"

#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "engine/camera/Framing.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace content::fish {
namespace {

/// Half the height of the picture where the fish is, in metres: a margin, and so much for each metre of fish.
constexpr float kMargin = 1.1f;
constexpr float kPerMetre = 0.9f;
/// How far above the fish the camera looks, for each metre of its distance.
constexpr float kLift = 0.17f;
/// The camera eases to the distance that frames the fish, no faster than `kMostZoom` metres a second: as the fish grows
/// or its view widens, it backs off smoothly, slowly enough that a fish floating still has a camera at rest but for a
/// slow draw out.
constexpr float kZoomSharpness = 3, kMostZoom = 0.5f;
/// However large the fish, the camera frames it from at least this many times as far as where it would wash over the
/// picture, which leaves room for being pushed in a little before every way round counts as shut. The box round the
/// fish, and with it that distance, swings by a fifth as the fish turns and bends, so the largest of late is kept,
/// falling no faster than the zoom.
constexpr float kClearOfWashing = 1.3f;
/// Metres a second at which the camera backs out while it is nearer than that and the fish swims, faster than
/// `kStill`; a fish floating still keeps a camera at rest but for the slow draw out.
constexpr float kMostClearing = 4, kStill = 0.3f;
constexpr float kFarClip = 100;

class Framing final : public Component {
public:
    Framing(Game::FishPlayer& player, std::vector<Ref<Transform>> effects)
        : _player(player), _effects(std::move(effects)) {}

private:
    void OnUpdate() override {
        const float length = _player->character->movement->Capsule->height;
        for (const Ref<Transform>& effect : _effects) effect->SetLocalScale(Vec3(length));

        const Game::CameraManager& camera = *_player->cameraManager;
        const float scale = _player->character->transform.LocalScale().x;
        const float seen = kMargin + kPerMetre * length * scale;
        const std::optional<Bounds> box =
            engine::Framing::BodyBox(*engine::Framing::BodyOf(_player->character->transform));
        const float washes =
            box ? engine::Framing::WashesOver(*box, camera._freeLook->fieldOfView, camera._camera->Aspect()) : 0;
        _washesOver = std::max(washes, _washesOver - kMostZoom * Time::Delta());
        const float clear = kClearOfWashing * _washesOver;
        const float wanted = std::max(seen / std::tan(Radians(camera._freeLook->fieldOfView) / 2), clear);
        const float was = _distance.value_or(wanted);
        const float eased = Lerp(was, wanted, SmoothingFactor(kZoomSharpness, Time::Delta()));
        const Vec3 at = _player->character->transform.Position();
        const bool swims = Distance(at, std::exchange(_at, at)) > kStill * Time::Delta();
        _distance = MoveTowards(was, eased, (was < clear && swims ? kMostClearing : kMostZoom) * Time::Delta());
        const float distance = *_distance;
        camera.cameraThirdPerson->Zoom(distance);
        // Where a rock pushes the camera in, the full lift would leave the fish below the picture.
        const float actual = Distance(camera._camera->transform.Position(), camera._freeLook->target->Position());
        camera.cameraThirdPerson->_followOffset *= Clamp01(actual / distance);
    }

    Ref<Game::FishPlayer> _player;
    std::vector<Ref<Transform>> _effects;
    std::optional<float> _distance;
    float _washesOver = 0;
    Vec3 _at = kZero;
};

}  // namespace

void AddFraming(Game::FishPlayer& player, std::vector<Ref<Transform>> effects) {
    const Game::CameraManager& camera = *player.cameraManager;
    // For a distance of 1 m, which the zoom multiplies. The middle ring is level, as the camera's pitch steers.
    camera._freeLook->orbits = {{{0.8f, 0.55f}, {0, 1}, {-0.8f, 0.55f}}};
    camera._freeLook->aimLift = 0;
    camera._freeLook->obstacles = Layer::Ground;
    camera._freeLook->verticalDamping = camera._freeLook->horizontalDamping;
    camera.cameraThirdPerson->_followOffset = kUp * kLift;
    camera._camera->farClip = kFarClip;
    player.character->eventRevive.Add(camera._freeLook, [rig = camera._freeLook] {
        rig->heading = 0;
        rig->elevation = 0.5f;
    });
    player.object.Add<Framing>(player, std::move(effects));
}

}  // namespace content::fish
