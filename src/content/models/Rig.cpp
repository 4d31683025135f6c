/*
 * Turns a creature's design into meshes and materials once, then equips any number of objects with
 * them. `Assemble` gives a root its own joints and animator, while meshes, materials and
 * controller are shared between the objects. Joints come first, since the animator drives them and
 * the renderers bind to them in the same order.
 */
#include "content/models/Rig.h"

#include "content/models/CastController.h"
#include "engine/animation/Animator.h"

namespace content {
namespace {

struct JointPlace {
    const char* name;
    Joint parent;
    Vec3 position;
};

/// In the order of `Joint`.
std::array<JointPlace, kJointCount> Skeleton(const Pivots& p) {
    // Pivots are given for the right side, and this flips them across x.
    const Vec3 left{-1, 1, 1};
    // A parent must stand before its children, because `AddJoints` looks it up among those already
    // made. The root is its own parent, which makes its offset zero.
    return {{{"Root", kRoot, kZero},
             {"Body", kRoot, p.body},
             {"Head", kBody, p.head},
             {"Eyes", kHead, p.eyes},
             {"Jaw", kHead, p.jaw},
             {"Tail", kBody, p.tail},
             {"ArmL", kBody, p.arm * left},
             {"ArmR", kBody, p.arm},
             {"LegL", kBody, p.leg * left},
             {"LegR", kBody, p.leg},
             {"MidFrontL", kBody, p.midFront * left},
             {"MidFrontR", kBody, p.midFront},
             {"MidBackL", kBody, p.midBack * left},
             {"MidBackR", kBody, p.midBack}}};
}

}  // namespace

std::shared_ptr<Material> MakeSkinMaterial(Color color) {
    return Material::Make({.color = color, .gloss = 0.2f, .rim = 0.35f});
}

Rig::Meshes::Meshes(const ModelBuilder& model) : near(model.Build()), far(model.Build(ModelBuilder::kFarDetail)) {}

Rig::Rig(const Creature& creature, const std::vector<Skin>& skins)
    : _pivots(creature.pivots), _body(creature.model), _controller(MakeCastController(creature.gait)) {
    // Indexed by `Surface`, as `_materials[kPlain]` below relies on, so the order must follow that
    // enum. The first skin's colours win over the creature's own.
    _materials = {MakeSkinMaterial(skins.empty() ? creature.fur : Color::Hex(skins.front().fur)),
                  MakeSkinMaterial(kWhite),
                  MakeSkinMaterial(skins.empty() ? creature.coat : Color::Hex(skins.front().coat))};
    for (const Skin& skin : skins) {
        ModelBuilder outfit;
        Dress(outfit, creature.fitting, skin.outfit);
        // Keeps the order of `skins`, so an outfit's index is that of its skin.
        _outfits.emplace_back(outfit);
    }
}

Rig::Rig(const Creature& creature, std::shared_ptr<const AnimatorController> controller)
    : _pivots(creature.pivots),
      _body(creature.model),
      _materials(kPlain + 1, MakeSkinMaterial(kWhite)),
      _controller(std::move(controller)) {}

std::vector<Ref<Transform>> Rig::AddJoints(SceneObject& root) const {
    const auto skeleton = Skeleton(_pivots);
    std::vector<Ref<Transform>> joints;
    for (const JointPlace& joint : skeleton) {
        SceneObject& parent = joints.empty() ? root : joints[joint.parent]->object;
        // Pivots are measured from the model's origin but a child is placed relative to its
        // parent: a head at 0.84 on a body at 0.6 gets 0.24.
        joints.emplace_back(parent.AddChild(joint.name, joint.position - skeleton[joint.parent].position).transform);
    }
    return joints;
}

std::vector<Ref<SceneObject>> Rig::Assemble(SceneObject& root) const {
    const auto joints = AddJoints(root);
    Animator& animator = root.Add<Animator>(_controller);
    animator.poseOnDemand = true;
    for (const Ref<Transform>& joint : joints) animator.Drive(*joint);

    const auto show = [&](SceneObject& host, const Meshes& meshes) -> JointedRenderer& {
        auto& renderer = host.Add<JointedRenderer>(meshes.near, _materials[kPlain]);
        renderer.farMesh = meshes.far;
        // Shadows are cast by the far mesh, which would blotch the near one.
        renderer.receiveShadows = false;
        renderer.animator = animator;
        renderer.Bind(joints);
        return renderer;
    };
    // The body gets a material for each surface. Outfits keep the plain white one, so a change of
    // skin colour does not tint them.
    show(root, _body).materials = _materials;
    std::vector<Ref<SceneObject>> outfits;
    for (const Meshes& meshes : _outfits) {
        SceneObject& outfit = root.AddChild("Outfit");
        show(outfit, meshes);
        // True for the first outfit alone, as long as this comes before the list grows.
        outfit.SetActive(outfits.empty());
        outfits.emplace_back(outfit);
    }
    return outfits;
}

}  // namespace content
