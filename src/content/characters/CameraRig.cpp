#include "content/characters/CameraRig.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/platform/Screen.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/SightLine.h"
#include "engine/render/Stage.h"
#include "engine/render/StaticMerge.h"

namespace content {
namespace {

// The look input is 20 to an inch of drag. A thumb has fewer inches to work with than a mouse.
constexpr float kTurnSpeed = 1.3f;
constexpr float kTiltSpeed = 0.01f;
constexpr float kTouchBoost = 2;

/// Keeps the picture clear once the rig has placed the camera, in the same frame, fading only what is in the way of the
/// body that the rig framed: the body itself when the camera is so close that it would fill much of the picture, so
/// that the player still sees the way; whatever the near plane still cuts into, such as a sail sweeping past or a plant
/// that the player has swum into, which would otherwise wash over the whole picture; and whatever holds the body. Its
/// fades are requests of its own, which compose with everyone else's.
class ClearView final : public Component {
public:
    explicit ClearView(Game::CameraManager& manager) : _manager(manager) {}

private:
    /// Whatever is drawn. Bodies are jointed, which sight lines look past.
    static constexpr LayerMask kDrawn = LayerMask::All().Without({Layer::Trigger, Layer::UI});
    /// The most things that it leaves undrawn in a frame for each reason.
    static constexpr size_t kMostAtOnce = 6;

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
        const Framing& framing = _manager->_freeLook->Framed();
        FadeTheBody(framing);
        ShowTheNearPlane();
        ClearTheNearPlane();
        ClearWhatHoldsTheBody(framing);
    }

    void FadeTheBody(const Framing& framing) {
        if (_body.Get() != framing.Body().Get()) {
            if (_body) Fade(*_body, 1);
            _body = framing.Body();
        }
        if (!_body) return;
        // Where the rig has had to bring the lens into the body, or right up to it or past it, as when a sail sweeps
        // through the way out, the body is not drawn at all until the camera backs off: so near, it would only wash
        // over the picture.
        const std::optional<Bounds>& box = framing.Box();
        const Camera& camera = *_manager->_camera;
        BoundsBuilder lens;
        for (const Vec3 corner : camera.NearCorners()) lens.Add(corner);
        const float share = box ? camera.ShareOfScreen(*box) : 0;
        const bool inside =
            box && (camera.ReachesBehind(*box) || box->Intersects(*lens.Result()) || share > Framing::kWashedOver);
        Fade(*_body, inside ? 0 : Framing::Opacity(share));
    }

    void LeaveUndrawn(MeshRenderer& part) {
        part.Fade(&_undrawn, 0);
        _undrawn.push_back(part);
    }

    void ClearTheNearPlane() {
        // Metres beyond the lens in which something faded would wash over much of the picture too, and the sight
        // lines across the picture that look for it.
        constexpr float kWashDepth = 3;
        constexpr int kAcross = 5, kDown = 3;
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
            LeaveUndrawn(*hit->renderer);
        }
        // Jointed models, which sight lines look past, as the bodies of bots: one whose box takes in the near plane
        // goes too, and so does one so close that, faded, it would crowd the picture.
        BoundsBuilder plane;
        for (const Vec3 corner : corners) plane.Add(corner);
        const Bounds lens = plane.ResultOr(kZero);
        for (JointedRenderer* part : Stage<JointedRenderer>::Members()) {
            if (part->Opacity() <= 0 || (_body && part->object.IsWithin(*_body))) continue;
            const Bounds box = part->WorldBounds();
            if (!box.Intersects(lens) && camera.ShareOfScreen(box) <= Framing::kCrowding) continue;
            LeaveUndrawn(*part);
        }
    }

    /// Leaves undrawn whatever holds the body, by the rule that the rig frames it by.
    void ClearWhatHoldsTheBody(const Framing& framing) {
        if (!framing.Box()) return;
        const Vec3 eye = _manager->_camera->transform.Position();
        const SightLines sight(kDrawn, Faded::Stops);
        for (size_t found = 0; found < kMostAtOnce; ++found) {
            const auto hit = Framing::Holding(sight, *framing.Box(), eye);
            if (!hit) return;
            LeaveUndrawn(*hit->renderer);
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
    rig.boom = boom;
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
