#include "engine/render/JointedRenderer.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/render/View.h"

namespace engine {
namespace {

/// The joint where it is shown. Looks at the switches only, which hold also in a tree that is not in the scene.
const Transform* Shown(const Ref<Transform>& joint, const SceneObject& model) {
    const Transform* shown = joint.Get();
    if (!shown || shown->object.IsActive()) return shown;
    for (Ref<SceneObject> object = shown->object; object && !model.IsWithin(*object); object = object->Parent()) {
        if (!object->ActiveSelf()) return nullptr;
    }
    return shown;
}

}  // namespace

void JointedRenderer::BindLocal(const std::vector<Ref<Transform>>& joints) {
    if (joints.size() > kMaxJoints) {
        throw std::invalid_argument(
            fmt::format("{} has {} joints; the most is {}", DebugName(), joints.size(), kMaxJoints));
    }
    _joints.clear();
    for (const Ref<Transform>& joint : joints) _joints.push_back({joint});
    _posedBox.reset();
}

void JointedRenderer::Bind(const std::vector<Ref<Transform>>& joints) {
    BindLocal(joints);
    for (Joint& joint : _joints) joint.fromMesh = glm::inverse(joint.transform->Matrix()) * transform.Matrix();
    _posedBox.reset();
}

const std::vector<std::optional<Bounds>>& JointedRenderer::JointBounds() const {
    const std::shared_ptr<char>& token = mesh->GetRevision().Token();
    // The same owner as the token kept, without taking a share of it, which is asked every time the box is.
    if (_measured.owner_before(token) || token.owner_before(_measured)) {
        _measured = token;
        std::array<BoundsBuilder, kMaxJoints> boxes;
        for (const Vertex& vertex : mesh->vertices) {
            if (vertex.joint < kMaxJoints) boxes[vertex.joint].Add(vertex.position);
        }
        _jointBounds.clear();
        for (const BoundsBuilder& box : boxes) _jointBounds.push_back(box.Result());
        ++_measurings;
    }
    return _jointBounds;
}

Bounds JointedRenderer::WorldBounds() const {
    if (!mesh || _joints.empty()) return MeshRenderer::WorldBounds();
    return *MeasurePose(nullptr);
}

std::optional<Bounds> JointedRenderer::MeasurePose(const View* seenBy) const {
    const auto& jointBounds = JointBounds();
    // Asked for several times a frame, by culling, posing and whatever keeps the view clear, of models that have mostly
    // not moved in between.
    const uint64_t moves = transform.Moves();
    bool same = _posedBox && _posedBox->whole && _posedBox->measured == _measurings && _posedBox->moves == moves;
    uint64_t shown = 0;
    // Only those shown are set.
    std::array<const Transform*, kMaxJoints> joints;
    for (size_t i = 0; i < _joints.size(); ++i) {
        const Transform* joint = jointBounds[i] ? Shown(_joints[i].transform, object) : nullptr;
        if (!joint) continue;
        joints[i] = joint;
        shown |= uint64_t{1} << i;
        same = same && _posedBox->jointMoves[i] == joint->Moves();
    }
    if (same && _posedBox->shown == shown) return _posedBox->world;
    PosedBox& posed = _posedBox ? *_posedBox : _posedBox.emplace();
    posed.whole = false;
    posed.jointMoves.assign(_joints.size(), 0);
    BoundsBuilder box;
    for (size_t i = 0; i < _joints.size(); ++i) {
        if ((shown & (uint64_t{1} << i)) == 0) continue;
        const Transform* joint = joints[i];
        const Bounds part = jointBounds[i]->Transformed(joint->Matrix() * _joints[i].fromMesh);
        if (seenBy && seenBy->Sees(part)) return std::nullopt;
        box.Add(part);
        posed.jointMoves[i] = joint->Moves();
    }
    posed.whole = true;
    posed.measured = _measurings;
    posed.moves = moves;
    posed.shown = shown;
    posed.world = box.ResultOr(transform.Position());
    return posed.world;
}

std::vector<Mat4> JointedRenderer::Poses() const {
    if (_joints.empty()) return MeshRenderer::Poses();
    const Mat4 collapsed = Compose(transform.Position(), kNoRotation, kZero);
    std::vector<Mat4> poses;
    poses.reserve(_joints.size());
    for (const Joint& joint : _joints) {
        const Transform* shown = Shown(joint.transform, object);
        poses.push_back(shown ? shown->Matrix() * joint.fromMesh : collapsed);
    }
    return poses;
}

void JointedRenderer::PoseIfSeen(const View& view) const {
    if (!animator || !animator->PoseDue() || _joints.empty()) return;
    // The whole box holds each joint's, so the model is seen once one of its joints is: the rest are not resolved
    // where they stand, only to be posed and resolved again.
    const std::optional<Bounds> box = mesh ? MeasurePose(&view) : MeshRenderer::WorldBounds();
    if (!box || view.Sees(*box)) animator->ApplyPose();
}

void JointedRenderer::OnEnable() {
    MeshRenderer::OnEnable();
    Stage<JointedRenderer>::Enter(this);
}

void JointedRenderer::OnDisable() {
    Stage<JointedRenderer>::Leave(this);
    MeshRenderer::OnDisable();
}

void JointedRenderer::Submit(DrawList& list) const {
    if (_joints.empty()) return MeshRenderer::Submit(list);
    PoseIfSeen(list.view);
    SubmitPosed(list, Poses());
}

}  // namespace engine
