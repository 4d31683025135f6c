/*
 * Registers what the game loads by name for each level: a rig, a skin template and a picture, all
 * under `SkinName(level)` and told apart by their type. They build on one another: the picture is
 * taken of the template, whose builder loads the rig and the level table. `RegisterSkins`
 * therefore has to run before anything loads these names.
 */
#include "content/modes/fish/FishSkins.h"

#include "Scripts/Logic/FishGrow/CSVReader.h"
#include "Scripts/Logic/FishGrow/FishAnimator.h"
#include "Scripts/Logic/FishGrow/FishRenderer.h"
#include "content/models/Rig.h"
#include "content/modes/fish/Species.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Thumbnail.h"

namespace content::fish {
namespace {

using Game::FishCharacterSkin;
using Game::LevelData;

constexpr Vec2Int kPictureSize{256, 192};

/// A wave runs from the head to the tail: sideways, or up and down for a tail with flukes.
std::shared_ptr<const AnimatorController> MakeSwimming(const Species& species, float length) {
    const Vec3 axis = species.tail == Tail::Flukes ? kRight * 0.7f : kUp;
    const auto swim = [axis](Pose pose, const ClipTime& time) {
        // `lag` is a share of one cycle. The body swings furthest at phase 0.25 and the tail, with
        // a lag of 0.2, at 0.45, which makes the bend travel backwards.
        const auto wave = [&](float lag) { return std::sin(2 * kPi * (time.phase - lag)); };
        const float gape = time.parameters.Float(Game::FishAnimator::kGape);
        pose[kBody].turn = axis * (9 * wave(0)) + Vec3(-12 * gape, 0, 3 * wave(0.25f));
        pose[kBody].scale = kOne + Vec3(0.14f, 0.14f, -0.05f) * gape;
        pose[kTail].turn = axis * (30 * wave(0.2f));
        pose[kArmR].turn = {0, 10 * wave(0.25f), 22 * wave(0.5f)};
        pose[kArmL].turn = -pose[kArmR].turn;
        // Runs on seconds, not on the phase, so breathing keeps its pace whatever the length of
        // the clip. The jaw moves between 1 and 9 degrees, and a gape of 1 adds 38.
        pose[kJaw].turn.x = 5 + 4 * std::sin(5 * time.seconds) + 38 * gape;
        // A blink: the eyes are nearly shut for the last 0.1 s of every 3.7 s.
        if (Repeat(time.seconds, 3.7f) > 3.6f) pose[kEyes].scale.y = 0.15f;
    };
    // Larger fish beat more slowly: a cycle takes 0.36 s at 1 m and 0.72 s at 4 m.
    const AnimationClip clip{.name = "Swim", .length = 0.36f * std::sqrt(length), .pose = swim};
    return std::make_shared<AnimatorController>(kJointCount, std::vector<AnimatorLayer>{{.states = {{"Swim", clip}}}});
}

void BuildSkin(SceneObject& root, int level) {
    const float length = LengthOf(level);
    const Vec2 girth = SpeciesOf(level).girth;
    root.layer = Layer::Fish;
    auto& skin = root.Add<FishCharacterSkin>();
    skin.index = level;
    const auto rows = Resources::Load<std::vector<LevelData>>(kLevelTable);
    // Level 1 is row 0. A level beyond the end of the table keeps the default data.
    if (level <= std::ssize(*rows)) skin.levelData = (*rows)[level - 1];
    // Girths are shares of the length. With 0.2 and 0.3, a fish of 2 m gets a radius of 0.5.
    skin.capsule = root.Add<CapsuleCollider>((girth.x + girth.y) / 2 * length, length, Axis::Z);
    skin.capsule->friction = 0;
    root.Add<DropShadow>(0.4f * length).opacity = 0.3f;

    // The scale goes on this child alone, because the capsule and the shadow on the root are
    // already in metres.
    SceneObject& model = root.AddChild("Model");
    Resources::Load<Rig>(SkinName(level))->Assemble(model);
    model.transform.SetLocalScale(Vec3(length));
    model.Get<JointedRenderer>()->farDistance = 12 + 5 * length;
}

// Only the rig, with no skin component or collider, since it is just looked at.
void BuildMascot(SceneObject& root) {
    constexpr int kClownfish = 4;
    SceneObject& fish = root.AddChild("Fish", {-0.05f, 0.75f, 0.3f}, Euler(-8, 75, 0));
    Resources::Load<Rig>(SkinName(kClownfish))->Assemble(fish);
    fish.transform.SetLocalScale(Vec3(1.45f));
}

}  // namespace

std::string SkinName(int level) {
    return "Fish/" + std::to_string(level);
}

void RegisterSkins() {
    Resources::Register<std::vector<LevelData>>(kLevelTable, [] {
        std::vector<LevelData> rows;
        Game::ParseLevelTable(Resources::ReadText(kLevelTable), kLevelTable, rows);
        return rows;
    });
    Resources::Register<Template>(kMascot, [] { return Template(kMascot, BuildMascot); });
    for (int level = 1; level <= FishCharacterSkin::kLastIndex; ++level) {
        const std::string name = SkinName(level);
        // `level` is captured by value: the loop has moved on by the time the builder runs.
        const Template skin(name, [level](SceneObject& root) { BuildSkin(root, level); });
        Resources::Register<Rig>(
            name, [level] { return Rig(Design(SpeciesOf(level)), MakeSwimming(SpeciesOf(level), LengthOf(level))); });
        Resources::Register<Template>(name, [skin] { return skin; });
        Resources::Register<Sprite>(
            name, [skin] { return MakeThumbnail(skin, {.size = kPictureSize, .yaw = 62, .pitch = 17}); });
    }
}

}  // namespace content::fish
