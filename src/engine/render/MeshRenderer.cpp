/*
 * Decides whether a mesh is worth drawing or casting a shadow, and sorts its surfaces into the
 * draw list. `Submit` passes the object's own matrix to `SubmitPosed`, where `JointedRenderer`
 * passes one for each joint. There the world box is tested against the camera and the sun, poses
 * are added once, and surfaces are made for each purpose. Materials and fade requests are looked
 * up at that moment, so changes count from the next submission.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

const Material kPlain;
/// A mesh whose size is less than this fraction of its distance covers a pixel or two, and is left out.
constexpr float kSmallestSeen = 0.002f;

// Works on a copy, so others sharing the material do not fade. `Auto` turns see-through by its
// alpha alone, but `Opaque` ignores alpha and has to be switched.
Material Faded(Material material, float opacity) {
    material.color.a *= opacity;
    if (material.blend == Blend::Opaque) material.blend = Blend::Alpha;
    return material;
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> shape, std::shared_ptr<Material> material)
    : mesh(std::move(shape)) {
    if (material) materials.push_back(std::move(material));
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return MaterialOf(0);
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    // Makes a first slot to fill; materials of later sub-meshes are left as they are.
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial() {
    const std::shared_ptr<Material> current = SharedMaterial();
    // The weak pointer tells whether the first material is still the copy made here. If so it is
    // returned again; if another has been set since, that one is copied in turn and stays
    // unchanged for its other users.
    if (!current || current != _ownMaterial.lock()) {
        SetMaterial(Material::Make(current ? *current : kPlain));
        _ownMaterial = materials.front();
    }
    return materials.front();
}

std::shared_ptr<Material> MeshRenderer::MaterialOf(size_t subMesh) const {
    // Sub-meshes beyond the list share the last material: with two materials, sub-mesh 5 takes the
    // second. The result may be null, and drawing then uses `kPlain`.
    return materials.empty() ? nullptr : materials[std::min(subMesh, materials.size() - 1)];
}

void MeshRenderer::Fade(const void* asker, float share) {
    const auto mine = std::ranges::find(_fades, asker, &Request::asker);
    if (share >= 1) {
        if (mine != _fades.end()) _fades.erase(mine);
    } else if (mine != _fades.end()) {
        mine->share = std::max(share, 0.0f);
    } else {
        _fades.push_back({asker, std::max(share, 0.0f)});
    }
}

float MeshRenderer::Opacity() const {
    float least = 1;
    for (const Request& request : _fades) least = std::min(least, request.share);
    return least;
}

// Sight lines look through the running meshes alone.
void MeshRenderer::OnEnable() {
    Drawable::OnEnable();
    Stage<MeshRenderer>::Enter(this);
}

void MeshRenderer::OnDisable() {
    Stage<MeshRenderer>::Leave(this);
    Drawable::OnDisable();
}

Bounds MeshRenderer::WorldBounds() const {
    // Most meshes stand still, and their boxes are asked for by sight lines, culling and whatever keeps the view clear.
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
    const uint64_t moves = transform.Moves();
    // The local box is compared by value, which notices both a swapped mesh and one that has
    // changed its size.
    if (!_worldBox || _worldBox->moves != moves || _worldBox->local.center != local.center ||
        _worldBox->local.extents != local.extents) {
        _worldBox = WorldBox{moves, local, local.Transformed(transform.Matrix())};
    }
    return _worldBox->world;
}

void MeshRenderer::Submit(DrawList& list) const {
    SubmitPosed(list, {&transform.Matrix(), 1});
}

void MeshRenderer::SubmitPosed(DrawList& list, std::span<const Mat4> joints) const {
    if (!mesh) return;
    // A virtual call: for a `JointedRenderer` this is the box round its joints as they stand.
    const Bounds bounds = WorldBounds();
    const float distance = list.view.DistanceTo(bounds);
    // With `spread.y` at 0.5, a box 100 away must have a size of at least 100 * 0.5 * 2 * 0.002 =
    // 0.2.
    const bool seen =
        list.view.Sees(bounds) && Length(bounds.Size()) >= distance * list.view.spread.y * 2 * kSmallestSeen;
    // Tested apart from the camera's view, because a mesh out of sight can still throw its shadow
    // into it.
    const bool underSun = list.sunView && list.sunView->Sees(bounds);
    const bool casts = underSun && castShadows;
    if (!seen && !casts) return;

    // All surfaces of this mesh share one run of poses by index: with 10 in the list and 3 joints,
    // they use 10 to 12.
    const size_t firstPose = list.poses.size();
    list.poses.insert(list.poses.end(), joints.begin(), joints.end());
    const auto forEachSurface = [&](const Mesh& shape, auto take) {
        for (size_t i = 0; i < shape.subMeshes.size(); ++i) {
            if (shape.subMeshes[i].empty()) continue;
            const Material* material = MaterialOf(i).get();
            take(DrawList::Surface{&shape, i, material ? material : &kPlain, firstPose, joints.size(), bounds, distance,
                                   underSun && receiveShadows});
        }
    };
    // Used for shadows at any distance, and for drawing from `farDistance` on.
    const Mesh& cheap = farMesh ? *farMesh : *mesh;
    const float drawnOpacity = Opacity();
    if (seen && drawnOpacity > 0) {
        forEachSurface(distance < farDistance ? *mesh : cheap, [&](DrawList::Surface surface) {
            // The surface holds only a pointer, so the faded copy is kept in the list itself.
            if (drawnOpacity < 1) surface.material = &list.faded.emplace_back(Faded(*surface.material, drawnOpacity));
            (surface.material->IsTransparent() ? list.transparent : list.opaque).push_back(surface);
        });
    }
    if (casts) {
        // Starts again from the unfaded materials, so a mesh faded out of view still casts its
        // shadow.
        forEachSurface(cheap, [&](const DrawList::Surface& surface) {
            const Material& material = *surface.material;
            if (material.shader != Shader::Lit || material.IsTransparent()) return;
            (still ? list.stillCasters : list.casters).push_back(surface);
        });
    }
}

}  // namespace engine
