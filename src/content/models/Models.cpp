#include "content/models/Models.h"

#include "content/models/Rig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

void RegisterMaterial(const std::string& name, uint32_t rgb) {
    Resources::Register<Material>("Materials/" + name, [rgb] { return MakeSkinMaterial(Color::Hex(rgb)); });
}

void AddRopeGrips(SceneObject& monkey) {
    const auto add = [&](const char* joint, const char* name, Vec3 point) {
        monkey.Find(joint)->AddChild(name).transform.SetPosition(monkey.transform.PointToWorld(point));
    };
    add("ArmL", "HandL", kMonkeyHand * Vec3(-1, 1, 1));
    add("ArmR", "HandR", kMonkeyHand);
    add("LegR", "Leg", kMonkeyFoot);
    // The rope follows these whether or not anything is drawn.
    monkey.Get<Animator>()->poseOnDemand = false;
}

struct Member {
    const char* name;
    Creature (*design)();
    std::vector<Skin> skins;
    void (*finish)(SceneObject& root) = nullptr;
};

void Register(const Member& member) {
    for (const Skin& skin : member.skins) {
        RegisterMaterial(skin.name, skin.coat);
        RegisterMaterial(std::string(skin.name) + " Fur", skin.fur);
    }
    Resources::Register<Rig>(member.name, [member] { return Rig(member.design(), member.skins); });
    Resources::Register<Template>(member.name, [member] {
        return Template(member.name, [name = member.name, finish = member.finish](SceneObject& root) {
            Resources::Load<Rig>(name)->Assemble(root);
            if (finish) finish(root);
        });
    });
}

}  // namespace

void RegisterModels() {
    Register({models::kSpider, Spider, SpiderSkins()});
    Register({models::kFrog, Frog, FrogSkins()});
    Register({models::kGoose, Goose, GooseSkins()});
    Register({models::kTowerGoose, Goose, TowerGooseSkins()});
    Register({models::kDeer, Deer, DeerSkins()});
    Register({models::kHuman, Human, DeerSkins()});
    Register({models::kMonkey, Monkey, {}, AddRopeGrips});
    Register({models::kGuardian, Guardian});
    Register({models::kPrince, Prince});
    Register({models::kPrincess, Princess});
}

}  // namespace content
