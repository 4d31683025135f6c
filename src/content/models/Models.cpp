/*
 * Puts three kinds of entry into `Resources` for a list of creatures: the coat and fur materials
 * of their skins, a `Rig`, and a `Template` under the same name as the rig. The template's build
 * step loads that rig, lets it assemble the root, then adds the skin component and last the
 * creature's own finishing touch. That order matters, because the later steps look up joints and
 * components that `Assemble` has put on the root.
 */
#include "content/models/Models.h"

#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/Monkey/MonkeySkin.h"
#include "content/models/Rig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

using Game::MiniGameType;

void RegisterMaterial(const std::string& name, uint32_t rgb) {
    Resources::Register<Material>("Materials/" + name, [rgb] { return MakeSkinMaterial(Color::Hex(rgb)); });
}

// Looks up joints and the animator, so it has to run after `Rig::Assemble`.
void AddRopeGrips(SceneObject& monkey) {
    const auto add = [&](const char* joint, const char* name, Vec3 point) -> Transform& {
        // The point is in the monkey's own space, not the joint's, so it goes through world space
        // rather than serving as an offset from the joint.
        return monkey.Find(joint)->AddChild(name).transform.SetPosition(monkey.transform.PointToWorld(point));
    };
    auto& grip = monkey.Add<Game::MonkeySkin>();
    grip.HandL = add("ArmL", "HandL", kMonkeyHand * Vec3(-1, 1, 1));
    grip.HandR = add("ArmR", "HandR", kMonkeyHand);
    grip.Leg = add("LegR", "Leg", kMonkeyFoot);
    // The rope follows these whether or not anything is drawn.
    monkey.Get<Animator>()->poseOnDemand = false;
}

/// Its legs spread so far that at full size it dwarfs the rest of the cast.
void ShrinkSpider(SceneObject& spider) {
    spider.transform.SetLocalScale(Vec3(0.8f));
}

// `outfits` must stay in the order of the creature's skins, since an outfit is known by its
// position.
void AddCharacterSkin(SceneObject& root, MiniGameType mode, std::vector<Ref<SceneObject>> outfits) {
    auto& skin = root.Add<Game::CharacterSkin>();
    skin.skinRenderer = root.Get<JointedRenderer>();
    skin.modelSkins = std::move(outfits);
    skin.miniGameType = mode;
}

struct Member {
    const char* name;
    Creature (*design)();
    /// The mode whose characters wear it; none for those who are only scenery or foes.
    std::optional<MiniGameType> mode;
    // When empty, the creature keeps its own coat and fur colours and has no outfits.
    std::vector<Skin> skins;
    void (*finish)(SceneObject& root) = nullptr;
};

void Register(const Member& member) {
    for (const Skin& skin : member.skins) {
        RegisterMaterial(skin.name, skin.coat);
        RegisterMaterial(std::string(skin.name) + " Fur", skin.fur);
    }
    // The factories hold copies of `member`, because the one passed in is a temporary of
    // `RegisterModels`.
    Resources::Register<Rig>(member.name, [member] { return Rig(member.design(), member.skins); });
    Resources::Register<Template>(member.name, [member] {
        return Template(member.name,
                        [name = member.name, mode = member.mode, finish = member.finish](SceneObject& root) {
                            auto outfits = Resources::Load<Rig>(name)->Assemble(root);
                            if (mode) AddCharacterSkin(root, *mode, std::move(outfits));
                            if (finish) finish(root);
                        });
    });
}

}  // namespace

void RegisterModels() {
    Register({models::kSpider, Spider, MiniGameType::Zadera, SpiderSkins(), ShrinkSpider});
    Register({models::kFrog, Frog, MiniGameType::FrogJump, FrogSkins()});
    Register({models::kGoose, Goose, MiniGameType::Goosed, GooseSkins()});
    Register({models::kTowerGoose, Goose, MiniGameType::GoosedTower, TowerGooseSkins()});
    Register({models::kDeer, Deer, MiniGameType::Deer, DeerSkins()});
    // Shares the deer's skins, so their materials are registered twice, under the same names and
    // with the same colours.
    Register({models::kHuman, Human, MiniGameType::Deer, DeerSkins()});
    // Has a mode but no skins, so its `CharacterSkin` gets an empty list of outfits.
    Register({models::kMonkey, Monkey, MiniGameType::Monkey, {}, AddRopeGrips});
    Register({models::kGuardian, Guardian});
    Register({models::kPrince, Prince});
    Register({models::kPrincess, Princess});
}

}  // namespace content
