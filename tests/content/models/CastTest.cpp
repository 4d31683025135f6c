/*
 * Measures the registered character models: their height and triangle counts, how far poses move
 * their vertices, which skins they wear and which animation states they pass through. Several
 * tests go through the names of all registered templates, so a new one is covered without a change
 * here. In return, each such template must have an animator, a jointed renderer with a far mesh,
 * and the full set of joints.
 */
#include <set>

#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/Ladder/Rope.h"
#include "content/models/Models.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/render/JointedRenderer.h"
#include "engine/scene/Template.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace content;

struct CastTest : testing::Test {
    CastTest() { RegisterModels(); }

    static SceneObject& Make(std::string_view name) { return Template::Named(name).Instantiate(); }

    /// Where the model's vertices are after it has played for a moment.
    static std::vector<Vec3> Posed(std::string_view name, const std::function<void(Animator&)>& direct) {
        SceneObject& model = Make(name);
        Animator& animator = *model.Get<Animator>();
        std::vector<Transform*> bones;
        std::vector<Mat4> fromRest;
        // The order matters: the joint number of a vertex is used as an index into both lists
        // built here. A model that lacks one of these joints cannot be posed, as the result of
        // Find is used unchecked.
        for (const char* joint : {"Root", "Body", "Head", "Eyes", "Jaw", "Tail", "ArmL", "ArmR", "LegL", "LegR",
                                  "MidFrontL", "MidFrontR", "MidBackL", "MidBackR"}) {
            bones.push_back(&model.Find(joint)->transform);
            // Has to be taken before the animator is directed, while the bones are still at rest.
            fromRest.push_back(glm::inverse(bones.back()->Matrix()));
        }
        direct(animator);
        // Time is advanced by hand and by the same amount for every pose, so two poses of a model
        // differ only by what the animator was told.
        animator.Advance(0.2f);
        animator.ApplyPose();
        std::vector<Vec3> points;
        for (const Vertex& v : model.Get<JointedRenderer>()->mesh->vertices) {
            // The inverse takes the vertex from its rest place into the space of its bone, and the
            // bone's present matrix brings it back out. For a bone that has not moved the two
            // cancel, and the vertex stays where it was.
            points.emplace_back(bones[v.joint]->Matrix() * fromRest[v.joint] * Vec4(v.position, 1));
        }
        return points;
    }

    support::TestApp app;
};

TEST_F(CastTest, EveryModelStandsOnTheGroundWithinItsTriangleBudget) {
    for (const std::string& name : Resources::Paths<Template>()) {
        SCOPED_TRACE(name);
        const auto renderer = Make(name).Get<JointedRenderer>();
        // Feet may float or sink by up to 0.04.
        EXPECT_NEAR(renderer->WorldBounds().Min().y, 0, 0.04f);
        EXPECT_GT(renderer->WorldBounds().Max().y, 0.95f);
        EXPECT_LT(renderer->mesh->TriangleCount(), 2000u);
        EXPECT_LT(renderer->farMesh->TriangleCount(), 700u);
    }
}

TEST_F(CastTest, EveryParameterAndPlayedStateVisiblyMovesEveryCreature) {
    std::vector<std::pair<std::string, std::function<void(Animator&)>>> directions{
        {"Win", [](Animator& a) { a.Play("Win"); }}, {"SlashEnd", [](Animator& a) {
                                                          // The state plays on layer 1, so that layer is given
                                                          // full weight first to make it show in the pose.
                                                          a.SetLayerWeight(1, 1);
                                                          a.Play("SlashEnd", 1);
                                                      }}};
    for (const char* parameter : {"VelocityX", "VelocityZ", "Jumping", "Silking", "JumpingDouble", "Climbing", "Attack",
                                  "Attack2", "Flying", "Slap", "Fall", "Swing", "HoldJump", "ClimbWall"}) {
        // The name is captured by value because the callable outlives this turn of the loop.
        directions.emplace_back(parameter, [parameter](Animator& a) { a.SetFloat(parameter, 1); });
    }
    for (const std::string& name : Resources::Paths<Template>()) {
        const auto idle = Posed(name, [](Animator&) {});
        for (const auto& [label, direct] : directions) {
            const auto posed = Posed(name, direct);
            float furthest = 0;
            // Both poses come from the same mesh, so equal indices mean the same vertex. One
            // vertex that moves more than 0.1 is enough.
            for (size_t i = 0; i < idle.size(); ++i) furthest = std::max(furthest, Distance(idle[i], posed[i]));
            EXPECT_GT(furthest, 0.1f) << name << " " << label;
        }
    }
}

TEST_F(CastTest, EveryListedSkinFitsItsModesModelAndLooksDifferent) {
    const auto& factory = *Game::FactoryCharacterSkin::Instance();
    // This is a copy, so adding the human leaves the factory's own list as it was.
    std::vector<Template> wearers = factory.CharacterSkins;
    wearers.push_back(Template::Named(models::kHuman));
    for (const Template& wearer : wearers) {
        const auto model = wearer.Instantiate().Get<Game::CharacterSkin>();
        const Game::SkinList skins = factory.SkinsOf(model->miniGameType);
        ASSERT_EQ(skins.size(), model->modelSkins.size()) << model->object.name;
        // Checked before any change of skin: a new model must already wear the first one.
        EXPECT_EQ(model->skinRenderer->materials.back()->color, skins.at(0)->Material->color);
        std::set<const Mesh*> outfits;
        for (const Game::SkinRef& skin : skins) {
            model->ChangeSkin(skin);
            const auto shown = model->object.GetAllInChildren<JointedRenderer>();
            // Exactly two renderers may show, with the outfit second. A third would mean that the
            // previous outfit was still there, and with fewer the index below would be out of
            // range.
            ASSERT_EQ(shown.size(), 2u) << skin->SkinName;
            // The insertion fails if an earlier skin of this model used the same mesh, so skins
            // that differ only in colour are not enough.
            EXPECT_TRUE(outfits.insert(shown[1]->mesh.get()).second) << skin->SkinName;
            EXPECT_LT(shown[1]->mesh->TriangleCount(), 800u) << skin->SkinName;
        }
    }
}

TEST_F(CastTest, AJumpGoesThroughItsStatesAndEndsRunning) {
    Animator& animator = *Make(models::kFrog).Get<Animator>();
    // Flags keep their values between calls, so a step names only those that change. The double
    // jump, for example, relies on Jumping still being true from the step before.
    const auto after = [&](std::initializer_list<std::pair<const char*, bool>> flags) {
        for (const auto& [flag, value] : flags) animator.SetBool(flag, value);
        app.Frames(2);
        return animator.CurrentState();
    };
    EXPECT_EQ(after({{"HoldJump", true}}), "Crouch");
    EXPECT_EQ(after({{"HoldJump", false}, {"Jumping", true}}), "Jump");
    EXPECT_EQ(after({{"JumpingDouble", true}}), "Somersault");
    EXPECT_EQ(after({{"Jumping", false}, {"JumpingDouble", false}}), "Land");
    // No flag changes here: landing has to lead back to running by itself.
    app.Run(0.3);
    EXPECT_EQ(animator.CurrentState(), "Move");
}

TEST_F(CastTest, TheMonkeysHandsReachUpForTheRopeWithoutBeingDrawn) {
    SceneObject& monkey = Make(models::kMonkey);
    monkey.Get<Animator>()->SetBool("Swing", true);
    app.Run(0.3);
    const auto grip = monkey.Get<Game::RopeGrip>();
    for (const auto& hand : {grip->HandL, grip->HandR}) EXPECT_GT(hand->Position().y, 0.95f);
    EXPECT_LT(grip->Leg->Position().y, 0.6f);
}

}  // namespace
