#include "content/characters/CameraRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/BoundsBuilder.h"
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
/// way, and leaves undrawn whatever the near plane still cuts into, such as a sail sweeping past or a plant that the
/// player has swum into, which would otherwise wash over the whole picture. Its fades are requests of its own, which
/// compose with everyone else's.
class ClearView final : public Component {
public:
    explicit ClearView(Game::CameraManager& manager) : _manager(manager) {}

private:
    // Shares of the screen that the box round the body covers: it begins to fade at the first, and is faint at the
    // second.
    static constexpr float kFadeFrom = 0.24f, kFadeTo = 0.34f, kFaint = 0.2f;
    /// The least that the rig keeps between the camera and what it follows.
    static constexpr float kClosest = 2;
    /// Whatever is drawn. Bodies are jointed, which sight lines look past.
    static constexpr LayerMask kDrawn = LayerMask::All().Without({Layer::Trigger, Layer::UI});

    void OnCreate() override { App::Current().On(Phase::CameraRig).Add(this, &ClearView::Clear); }
    /// Before the rig, so that it keeps out of what was left undrawn for a frame.
    void OnLateUpdate() override { ShowTheNearPlane(); }
    void OnDisable() override {
        ShowTheNearPlane();
        if (_body) Fade(*_body, 1);
        _body = nullptr;
    }

    void Clear() {
        if (!IsRunning() || !_manager) return;
        FadeTheBody();
        ShowTheNearPlane();
        ClearTheNearPlane();
    }

    void FadeTheBody() {
        const Ref<Transform> followed = _manager->cameraThirdPerson->FollowTarget;
        const Ref<SceneObject> body = followed ? Ref<SceneObject>(followed->object) : nullptr;
        if (_body.Get() != body.Get()) {
            if (_body) Fade(*_body, 1);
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
        // Nearer than this, the body's box would fill about a third of the picture.
        constexpr float kBoxesAway = 1.5f;
        if (box) _manager->_freeLook->closest = std::max(kClosest, kBoxesAway * Length(box->Size()));
        const float share = box ? _manager->_camera->ShareOfScreen(*box) : 0;
        Fade(*_body, Lerp(1.0f, kFaint, glm::smoothstep(kFadeFrom, kFadeTo, share)));
    }

    void ClearTheNearPlane() {
        // Metres beyond the eye in which something faded would wash over much of the picture too.
        constexpr float kWashDepth = 1.5f;
        constexpr int kMostAtOnce = 6;
        const Camera& camera = *_manager->_camera;
        const Vec3 eye = camera.transform.Position();
        const std::array<Vec3, 4> corners = camera.NearCorners();
        std::array<Vec3, 8> points{};
        for (size_t i = 0; i < corners.size(); ++i) {
            points[i] = corners[i];
            points[i + 4] = eye + (corners[i] - eye) * (kWashDepth / camera.nearClip);
        }
        const SightLines sight(points, kDrawn);
        // Round the near plane, anything; back from it and round the far end of the depth, what is faded.
        struct Line {
            size_t from, to;
            bool fadedOnly;
        };
        const Line lines[] = {{0, 1, false}, {1, 2, false}, {2, 3, false}, {3, 0, false}, {0, 4, true},
                              {1, 5, true},  {2, 6, true},  {3, 7, true},  {4, 5, true},  {5, 6, true},
                              {6, 7, true},  {7, 4, true},  {4, 6, true},  {5, 7, true}};
        for (size_t i = 0; i < std::size(lines) && _undrawn.size() < kMostAtOnce;) {
            const auto hit = sight.First(points[lines[i].from], points[lines[i].to]);
            // The merged scenery is left to the rig, which keeps the camera out of it.
            if (!hit || hit->renderer->object.Get<MergedChunk>() ||
                (lines[i].fadedOnly && hit->renderer->Opacity() >= 1)) {
                ++i;
                continue;
            }
            hit->renderer->Fade(&_undrawn, 0);
            _undrawn.push_back(hit->renderer);
        }
        // Bodies are jointed, which sight lines look past: one whose box takes in the near plane goes too, and so does
        // one so close that, faded, it would wash over much of the picture.
        constexpr float kReach = 3, kCrowding = 0.3f;
        constexpr LayerMask kBodies{Layer::Character, Layer::Fish};
        BoundsBuilder plane;
        for (const Vec3 corner : corners) plane.Add(corner);
        const Bounds lens = plane.ResultOr(kZero);
        for (const Ref<Collider>& collider : Physics::OverlapSphere(lens.center, kReach, kBodies)) {
            if (_body && collider->object.IsWithin(*_body)) continue;
            for (const Ref<MeshRenderer>& part : collider->object.GetAllInChildren<MeshRenderer>()) {
                const Bounds box = part->WorldBounds();
                if (!part->IsRunning() || (!box.Intersects(lens) && camera.ShareOfScreen(box) <= kCrowding)) continue;
                if (_body && part->object.IsWithin(*_body)) continue;
                part->Fade(&_undrawn, 0);
                _undrawn.push_back(part);
            }
        }
    }

    void ShowTheNearPlane() {
        for (const Ref<MeshRenderer>& part : std::exchange(_undrawn, {})) {
            if (part) part->Fade(&_undrawn, 1);
        }
    }

    void Fade(const SceneObject& body, float share) const {
        for (const Ref<MeshRenderer>& part : body.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            part->Fade(this, share);
        }
    }

    Ref<Game::CameraManager> _manager;
    Ref<SceneObject> _body;
    std::vector<Ref<MeshRenderer>> _undrawn;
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
