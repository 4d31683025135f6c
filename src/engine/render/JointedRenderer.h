#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

class Animator;
class View;

/// A model in one mesh whose vertices each follow one joint rigidly: one draw call for each material.
class JointedRenderer final : public MeshRenderer {
public:
    static constexpr size_t kMaxJoints = 48;

    using MeshRenderer::MeshRenderer;

    /// Binds a mesh that is modelled in this object's space to the joints as they stand now. `Vertex::joint` indexes
    /// `joints`. Throws for more than `kMaxJoints`.
    void Bind(const std::vector<Ref<Transform>>& joints);
    /// The same for a mesh whose vertices are each given in their own joint's space.
    void BindLocal(const std::vector<Ref<Transform>>& joints);

    /// Follows the joints wherever they go, so scattered parts are never culled by mistake. Worked out again only once
    /// a joint has moved, been shown or hidden, or the mesh has changed.
    [[nodiscard]] Bounds WorldBounds() const override;
    /// The vertices of a joint that is destroyed or switched off are not drawn.
    void Submit(DrawList& list) const override;
    /// Its joints move its vertices away from the mesh's own positions, so sight lines look through it.
    [[nodiscard]] bool HasSolidShape() const override { return false; }
    /// Each joint's as it stands now; a joint switched off collapses its vertices to the model's position.
    [[nodiscard]] std::vector<Mat4> Poses() const override;

    /// Has `animator` pose the joints if the view sees the model, as drawing it for that view does. The main camera's
    /// view is posed for beforehand, by `PoseWhatTheCameraSees`, which finds the running models in their own
    /// `Stage`. A model already posed this frame is not looked at again.
    void PoseIfSeen(const View& view) const;

    /// When set, it poses the joints whenever the model is in the main camera's view.
    Ref<Animator> animator;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Joint {
        Ref<Transform> transform;
        Mat4 fromMesh{1};
    };

    /// The box in the world, with what it was worked out from: the joints' boxes as measured, the model's pose and each
    /// joint's, and which joints were shown.
    static_assert(kMaxJoints <= 64, "which joints are shown is kept in one word");
    struct PosedBox {
        /// False while it is being worked out, or where that was left unfinished.
        bool whole = false;
        uint64_t measured = 0;
        uint64_t moves = 0;
        uint64_t shown = 0;
        std::vector<uint64_t> jointMoves;
        Bounds world;
    };

    /// The box in the world, kept for the next asking; none where `seenBy` sees the box of one of the joints, and it is
    /// left unfinished.
    std::optional<Bounds> MeasurePose(const View* seenBy) const;
    /// The box round each joint's vertices, in the mesh's space; none for a joint without any.
    const std::vector<std::optional<Bounds>>& JointBounds() const;

    std::vector<Joint> _joints;
    mutable std::vector<std::optional<Bounds>> _jointBounds;
    mutable std::weak_ptr<char> _measured;
    /// How many times the joints' boxes have been measured.
    mutable uint64_t _measurings = 0;
    mutable std::optional<PosedBox> _posedBox;
};

}  // namespace engine
