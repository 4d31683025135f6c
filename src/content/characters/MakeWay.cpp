#include "content/characters/MakeWay.h"

#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Camera/CameraThirdPerson.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

void MakeWay::OnLateUpdate() {
    constexpr float kFaint = 0.16f, kFadeSpeed = 7;
    const float opacity = MoveTowards(_opacity, IsInTheWay() ? kFaint : 1, kFadeSpeed * Time::RealDelta());
    if (std::exchange(_opacity, opacity) == opacity) return;
    for (const auto& part : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) part->Fade(this, opacity);
    for (const auto& picture : object.GetAllInChildren<SpriteRenderer>()) picture->color.a = opacity;
}

bool MakeWay::IsInTheWay() const {
    // A cone round the line of sight. It is narrow at the player, so whoever comes to slap can be seen.
    constexpr float kRadiusAtCamera = 2.6f, kRadiusAtPlayer = 0.9f, kWaist = 0.6f;
    // Keeps a bot that runs along the cone's edge from flickering.
    constexpr float kSlack = 0.2f;
    const Ref<Game::CameraManager> camera = Game::CameraManager::INSTANCE();
    if (!camera || !camera->cameraThirdPerson->FollowTarget) return false;
    const Vec3 eye = camera->_camera->transform.Position();
    const Vec3 sight = camera->cameraThirdPerson->FollowTarget->Position() + kUp * kWaist - eye;
    const float across = std::clamp(transform.PointToLocal(eye).x, -_halfWidth, _halfWidth);
    const Vec3 point = transform.PointToWorld({across, _height, 0}) - eye;
    const float along = sight == kZero ? 0 : Clamp01(Dot(point, sight) / SqrLength(sight));
    return Distance(point, sight * along) < Lerp(kRadiusAtCamera, kRadiusAtPlayer, along) + (_opacity < 1 ? kSlack : 0);
}

}  // namespace content
