#include "content/characters/CameraRig.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/platform/Screen.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/SightLine.h"
#include "engine/render/Stage.h"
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
    ClearView(Game::CameraManager& manager, Boom boom) : _manager(manager), _boom(boom) {}

private:
    // Shares of the screen that the box round the body covers: it begins to fade at the first, and is faint at the
    // second.
    static constexpr float kFadeFrom = 0.24f, kFadeTo = 0.34f, kFaint = 0.2f;
    /// Metres: the least that the rig keeps between the camera and a body that does not steer by the view.
    static constexpr float kLeastDistance = 2;
    /// Whatever is drawn. Bodies are jointed, which sight lines look past.
    static constexpr LayerMask kDrawn = LayerMask::All().Without({Layer::Trigger, Layer::UI});

    void OnCreate() override { App::Current().On(Phase::CameraRig).Add(this, &ClearView::Clear); }
    /// Before the rig, so that it keeps out of what was left undrawn for a frame.
    void OnLateUpdate() override { ShowTheNearPlane(); }
    void OnDisable() override {
        ShowTheNearPlane();
        if (_body) Fade(*_body, 1);
        _body = nullptr;
        if (_manager && _manager->_freeLook) _manager->_freeLook->inSight.clear();
    }

    void Clear() {
        if (!IsRunning() || !_manager) return;
        FadeTheBody();
        ShowTheNearPlane();
        ClearTheNearPlane();
    }

    void FadeTheBody() {
        const Ref<Transform> followed = _manager->cameraThirdPerson->FollowTarget;
        // The camera may follow a point within the body, such as a mark at its head: the body is the one it is in.
        Ref<SceneObject> body = followed ? Ref<SceneObject>(followed->object) : nullptr;
        for (Ref<SceneObject> up = body; up; up = up->Parent()) {
            if (up->layer == Layer::Character || up->layer == Layer::Fish) {
                body = up;
                break;
            }
        }
        if (_body.Get() != body.Get()) {
            if (_body) Fade(*_body, 1);
            _body = body;
        }
        _manager->_freeLook->inSight.clear();
        if (!_body) return;
        const std::optional<Bounds> box = OrbitRig::BodyBox(*_body);
        // Nearer than two boxes, the body's box would fill about a third of the picture; a body that steers by the
        // view is let come to half a box, so that the view turns by itself only when the body would pass the lens.
        if (box) {
            const float boxesAway = _boom == Boom::Keeps ? 2 : 0.5f;
            _manager->_freeLook->closest =
                std::max(_boom == Boom::Keeps ? kLeastDistance : 0, boxesAway * Length(box->Size()));
        }
        // Points up the middle of the body, for the rig to keep the scenery from hiding the next frame.
        std::vector<Vec3>& inSight = _manager->_freeLook->inSight;
        if (box) std::ranges::copy(OrbitRig::BodyPoints(*box), std::back_inserter(inSight));
        // Where the rig has had to bring the lens into the body, or right up to it or past it, as when a sail sweeps
        // through the way out, the body is not drawn at all until the camera backs off: so near, it would only wash
        // over the picture.
        const Camera& camera = *_manager->_camera;
        BoundsBuilder lens;
        for (const Vec3 corner : camera.NearCorners()) lens.Add(corner);
        const float share = box ? camera.ShareOfScreen(*box) : 0;
        const bool inside =
            box && (camera.ReachesBehind(*box) || box->Intersects(*lens.Result()) || share > OrbitRig::kWashedOver);
        Fade(*_body, inside ? 0 : Lerp(1.0f, kFaint, glm::smoothstep(kFadeFrom, kFadeTo, share)));
    }

    void ClearTheNearPlane() {
        // Metres beyond the lens in which something faded would wash over much of the picture too, and the sight
        // lines across the picture that look for it.
        constexpr float kWashDepth = 3;
        constexpr int kAcross = 5, kDown = 3, kMostAtOnce = 6;
        const Camera& camera = *_manager->_camera;
        const std::array<Vec3, 4> corners = camera.NearCorners();
        std::vector<std::pair<Vec3, Vec3>> lines;
        for (size_t i = 0; i < corners.size(); ++i) lines.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
        const size_t roundTheLens = lines.size();
        const Vec2 screen = Camera::ScreenSize();
        for (int x = 0; x < kAcross; ++x) {
            for (int y = 0; y < kDown; ++y) {
                const Ray ray = camera.ScreenPointToRay(screen * Vec2((x + 0.5f) / kAcross, (y + 0.5f) / kDown));
                lines.emplace_back(ray.origin, ray.origin + ray.direction * kWashDepth);
            }
        }
        const SightLines sight(kDrawn, Faded::Stops);
        // Round the lens, anything; on into the picture, what is faded.
        for (size_t i = 0; i < lines.size() && _undrawn.size() < kMostAtOnce;) {
            const auto hit = sight.First(lines[i].first, lines[i].second);
            // The merged scenery is left to the rig, which keeps the camera out of it.
            if (!hit || hit->renderer->object.Get<MergedChunk>() ||
                (i >= roundTheLens && hit->renderer->Opacity() >= 1)) {
                ++i;
                continue;
            }
            hit->renderer->Fade(&_undrawn, 0);
            _undrawn.push_back(hit->renderer);
        }
        // Jointed models, which sight lines look past, as the bodies of bots: one whose box takes in the near plane
        // goes too, and so does one so close that, faded, it would wash over much of the picture.
        constexpr float kCrowding = 0.3f;
        BoundsBuilder plane;
        for (const Vec3 corner : corners) plane.Add(corner);
        const Bounds lens = plane.ResultOr(kZero);
        for (MeshRenderer* part : Stage<MeshRenderer>::Members()) {
            if (part->HasSolidShape() || part->Opacity() <= 0 || (_body && part->object.IsWithin(*_body))) continue;
            const Bounds box = part->WorldBounds();
            if (!box.Intersects(lens) && camera.ShareOfScreen(box) <= kCrowding) continue;
            part->Fade(&_undrawn, 0);
            _undrawn.push_back(part);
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
    Boom _boom;
    Ref<SceneObject> _body;
    std::vector<Ref<MeshRenderer>> _undrawn;
};

}  // namespace

Game::CameraManager& AddCameraRig(SceneObject& parent, Transform& target, Boom boom) {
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
    root.Add<ClearView>(manager, boom);
    return manager;
}

}  // namespace content
