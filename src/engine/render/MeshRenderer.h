#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a mesh at its object's pose: `object.Add<MeshRenderer>(mesh, material)`.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shape = {}, std::shared_ptr<Material> material = {});

    /// The first material, which others may be using too; null when there is none.
    [[nodiscard]] std::shared_ptr<Material> SharedMaterial() const;
    /// Replaces the first material.
    void SetMaterial(std::shared_ptr<Material> material);
    /// The first material, replaced by a copy of its own unless it is that copy already.
    std::shared_ptr<Material> OwnMaterial();
    /// What a sub-mesh is drawn with: the last material when the list is too short, null for plain vertex colours.
    [[nodiscard]] std::shared_ptr<Material> MaterialOf(size_t subMesh) const;

    /// Worked out again only once the pose or the mesh's box has changed.
    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    /// Whether a sight line stops at its mesh, where the pose puts it.
    [[nodiscard]] virtual bool HasSolidShape() const { return true; }
    /// The matrix from the mesh's space to the world that each joint's vertices are drawn with: one, the pose, for a
    /// mesh without joints.
    [[nodiscard]] virtual std::vector<Mat4> Poses() const { return {transform.Matrix()}; }

    /// Asks, on `asker`'s behalf, that the mesh be drawn no more opaque than `share` until it asks again; 1 withdraws
    /// the request. Fades compose: the least share asked for wins, so that each asker keeps only its own. Below 1 the
    /// whole mesh is see-through, whatever its materials, and its shadow stays. The only way to fade a mesh, so that
    /// sight lines and whatever keeps the view clear know what is faded.
    void Fade(const void* asker, float share);
    /// What the mesh is drawn with: the least share asked for, or 1. At 0 it is not drawn at all.
    [[nodiscard]] float Opacity() const;

    std::shared_ptr<const Mesh> mesh;
    /// One for each sub-mesh.
    std::vector<std::shared_ptr<Material>> materials;
    /// A cheaper mesh with the same sub-meshes and joints, for shadows and from `farDistance` metres on.
    std::shared_ptr<const Mesh> farMesh;
    float farDistance = 14;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Promises that neither the mesh nor the pose changes, so that its shadow may be kept from one frame to the next.
    /// A broken promise costs time, not a wrong picture.
    bool still = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SubmitPosed(DrawList& list, std::span<const Mat4> joints) const;

private:
    struct Request {
        const void* asker;
        float share;
    };
    /// The box in the world, with the pose and the mesh's own box that it was worked out from.
    struct WorldBox {
        uint64_t moves;
        Bounds local;
        Bounds world;
    };
    std::weak_ptr<Material> _ownMaterial;
    std::vector<Request> _fades;
    mutable std::optional<WorldBox> _worldBox;
};

}  // namespace engine
