#include "content/characters/CameraRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/platform/Screen.h"
#include "engine/render/SightLine.h"
#include "engine/render/StaticMerge.h"

namespace content {
namespace {

// The look input is 20 to an inch of drag. A thumb has fewer inches to work with than a mouse.
constexpr float kTurnSpeed = 1.3f;
constexpr float kTiltSpeed = 0.01f;
constexpr float kTouchBoost = 2;

/// Keeps the picture clear once the rig has placed the camera, in the same frame. It fades the followed body when the
/// camera has been pushed so close that the body would fill much of the picture, so that the player still sees the
/// way, and fades whatever still cuts the near plane, such as a swinging hazard or a plant that the player has swum
/// into.
class ClearView final : public Component {
public:
    explicit ClearView(Game::CameraManager& manager) : _manager(manager) {}

private:
    // Shares of the screen that the box round the body covers: it begins to fade at the first, and is faint at the
    // second.
    static constexpr float kFadeFrom = 0.24f, kFadeTo = 0.34f, kFaint = 0.2f;
    static constexpr LayerMask kScenery = OrbitRig::kScenery;

    void OnCreate() override { App::Current().On(Phase::CameraRig).Add(this, &ClearView::Clear); }

    void Clear() {
        if (!IsRunning() || !_manager) return;
        FadeTheBody();
        ClearTheNearPlane();
    }

    void FadeTheBody() {
        const Ref<Transform> followed = _manager->cameraThirdPerson->FollowTarget;
        const Ref<SceneObject> body = followed ? Ref<SceneObject>(followed->object) : nullptr;
        if (_body.Get() != body.Get()) {
            if (_body) SetOpacity(*_body, 1);
            _body = body;
        }
        if (!_body) return;
        std::optional<Bounds> box;
        for (const Ref<MeshRenderer>& part : _body->GetAllInChildren<MeshRenderer>()) {
            if (!part->IsRunning()) continue;
            if (box) {
                box->Enclose(part->WorldBounds());
            } else {
                box = part->WorldBounds();
            }
        }
        const float share = box ? _manager->_camera->ShareOfScreen(*box) : 0;
        SetOpacity(*_body, Lerp(1.0f, kFaint, glm::smoothstep(kFadeFrom, kFadeTo, share)));
    }

    /// The merged scenery is left to the rig, which keeps the camera out of it.
    void ClearTheNearPlane() {
        for (const Ref<MeshRenderer>& part : std::exchange(_faded, {})) {
            if (part) part->opacity = 1;
        }
        const std::array<Vec3, 4> corners = _manager->_camera->NearCorners();
        const SightLines sight(corners, kScenery);
        constexpr int kMostAtOnce = 4;
        for (size_t i = 0; i < corners.size() && _faded.size() < kMostAtOnce;) {
            const auto hit = sight.First(corners[i], corners[(i + 1) % corners.size()]);
            if (!hit || hit->renderer->object.Get<MergedChunk>()) {
                ++i;
                continue;
            }
            hit->renderer->opacity = kFaint;
            _faded.push_back(hit->renderer);
        }
    }

    static void SetOpacity(const SceneObject& body, float opacity) {
        for (const Ref<MeshRenderer>& part : body.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            part->opacity = opacity;
        }
    }

    Ref<Game::CameraManager> _manager;
    Ref<SceneObject> _body;
    std::vector<Ref<MeshRenderer>> _faded;
};

}  // namespace

Game::CameraManager& AddCameraRig(SceneObject& parent, Transform& target) {
    SceneObject& root = parent.AddChild("CameraRig");
    SceneObject& eye = root.AddChild("Camera");
    eye.Add<AudioListener>();

    const float boost = Screen::Current().hasTouch ? kTouchBoost : 1;
    OrbitRig& rig = root.Add<OrbitRig>();
    rig.cameraTransform = eye.transform;
    rig.target = root.AddChild("Follow").transform;
    rig.orbits = {{{7, 3.5f}, {2.8f, 5.8f}, {-0.3f, 4}}};
    rig.aimLift = 8;
    rig.fieldOfView = 55;
    rig.horizontalSpeed = kTurnSpeed * boost;
    rig.verticalSpeed = kTiltSpeed * boost;

    auto& follow = root.Add<Game::CameraThirdPerson>();
    follow.freeLook = rig;
    follow._followTransform = rig.target;
    follow.FollowTarget = target;
    // The offset that a knock-back leaves behind, so that one does not change the framing.
    follow._followOffset = kUp;

    auto& manager = root.Add<Game::CameraManager>();
    manager._camera = eye.Add<Camera>();
    manager._freeLook = rig;
    manager.cameraThirdPerson = follow;
    manager.cameraTutorial = root.Add<Game::CameraTutorial>();
    manager.cameraTutorial->_camera = manager._camera;
    manager.cameraTutorial->_freeLook = rig;
    // After the rig, so that it sees where the camera is put.
    root.Add<ClearView>(manager);
    return manager;
}

}  // namespace content
