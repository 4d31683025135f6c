/*
 * Draws small scenes offscreen and compares single pixels, or counts of triangles, draw calls and
 * GPU copies, with what the scene should give. The fixture is itself the test application and adds
 * a window, a renderer and a camera over a black stage. A test puts objects in place and asks for
 * the colour at a world point; the camera turns that point into a pixel of a newly captured
 * picture. Since a question draws again, a scene can be changed between two expectations without
 * any further call, except where a component needs frames to run.
 */
#include "engine/modelling/ModelBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Environment.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticMerge.h"
#include "engine/render/Thumbnail.h"
#include "engine/scene/Scenes.h"
#include "support/TestApp.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// The tolerance of 0.03 is a little under 8 of a pixel's 255 levels, enough for rounding and
// blending.
testing::Matcher<Vec3> Shows(Color color) {
    return support::Near({color.r, color.g, color.b}, 0.03f);
}

std::shared_ptr<Mesh> Block(Vec3 size = Vec3(2), Color color = kWhite) {
    ModelBuilder model;
    model.Box(kZero, size, color, 0.01f);
    return model.Build();
}

std::shared_ptr<Material> Unlit(Color color, Blend blend = Blend::Auto) {
    return Material::Make({.color = color, .shader = Shader::Unlit, .blend = blend});
}

/// Red at the bottom, green at the top.
std::shared_ptr<Texture> Flag() {
    // Row 0 is the bottom one, so rows 0 to 7 stay red.
    auto flag = std::make_shared<Texture>(1, 16, kRed);
    for (int y = 8; y < 16; ++y) flag->Set(0, y, kGreen);
    return flag;
}

/// A black, fogless world seen from 10 m before the origin.
class PictureTest : public testing::Test, public support::TestApp {
protected:
    // Runs after the application base and the members below are built, so the scene, window and
    // renderer exist by then. A test that restarts the application must call SetStage again, as
    // the camera goes with the old scene.
    PictureTest() { SetStage(); }

    void SetStage() {
        Screen::Current().width = 320;
        Screen::Current().height = 240;
        camera = SceneObject::Create("Camera").Add<Camera>();
        camera->transform.SetPosition({0, 0, -10});
        camera->object.Add<Environment>(Atmosphere{
            .skyTop = kBlack, .skyHorizon = kBlack, .skyBottom = kBlack, .sunGlow = 0, .dapple = 0, .fog = false});
    }

    static SceneObject& Put(Vec3 position) {
        return SceneObject::Create("Thing").transform.SetPosition(position).object;
    }

    /// Looks down on a white floor, under a sun that shines at 45 degrees towards +x.
    Light& SetFloor() {
        // The camera hangs 10 m above the floor, whose top lies at y = 0. With the sun at 45
        // degrees, something h metres up throws its shadow h metres towards +x. Ground in shadow
        // keeps the ambient half of white.
        camera->transform.SetPose({0, 10, 0}, Euler(90, 0, 0));
        SceneObject& floor = Put({0, -0.5f, 0});
        floor.Add<MeshRenderer>(Block({20, 1, 20}), Material::Make({.gloss = 0}));
        floor.Add<BoxCollider>(Vec3(20, 1, 20));
        Environment::Current().ambientSky = kWhite.Shaded(0.5f);
        return Put(kZero).transform.SetEulerAngles({45, 90, 0}).object.Add<Light>();
    }

    // Captures a whole new picture for one pixel, so the answer reflects the scene as it is now.
    Vec3 OnScreen(Vec2Int point) {
        const Pixel pixel = renderer.Capture().At(point.x, point.y);
        return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
    }
    // Gives whatever is seen in the direction of the point, which may be something nearer or
    // farther than the point itself.
    Vec3 At(Vec3 world) { return OnScreen(Vec2(camera->WorldToScreenPoint(world))); }

    // Members are destroyed in reverse order, so the renderer goes before its window, and both
    // before the application base.
    Window window{{.size = {320, 240}, .offscreen = true}};
    Renderer renderer;
    Ref<Camera> camera;
};

TEST_F(PictureTest, NearHidesFarAndSeeThroughThingsBlendFromTheBack) {
    Put({3, 2, 0}).Add<MeshRenderer>(Block(), Unlit(kRed));
    Put({3, 2, 3}).Add<MeshRenderer>(Block({6, 4, 1}), Unlit(kGreen));
    Put({-3, 0, -1}).Add<MeshRenderer>(Block({2, 2, 0.1f}), Unlit(kRed.WithAlpha(0.5f)));
    Put({-3, 0, 1}).Add<MeshRenderer>(Block({3, 2, 0.1f}), Unlit(kBlue, Blend::Additive));
    auto& between = Put({-3, 0, 0}).Add<LineRenderer>();
    between.points = {{-3, -1, 0}, {-3, 1, 0}};
    between.width = 1;
    between.color = kGreen.WithAlpha(0.5f);

    for (const int samples : {0, 4}) {
        renderer.quality.samples = samples;
        EXPECT_THAT(At({3, 2, 0}), Shows(kRed));
        // Seen past the red block: the line of sight to this point crosses z = -1 at x = 0.7,
        // while the block begins at x = 2.
        EXPECT_THAT(At({1, 2, 3}), Shows(kGreen));
        // From the back: blue added to black gives (0, 0, 1), half green over it (0, 0.5, 0.5),
        // half red over that (0.5, 0.25, 0.25). Any other order gives another colour, though the
        // three come from different kinds of renderer.
        EXPECT_THAT(At({-3, 0, 0}), Shows({0.5f, 0.25f, 0.25f}));
        EXPECT_THAT(At({3, -2, 0}), Shows(kBlack));
    }
}

TEST_F(PictureTest, BothKindsOfAntiAliasingSoftenASlantedEdge) {
    Put(kZero).transform.SetEulerAngles({0, 0, 20}).object.Add<MeshRenderer>(Block({40, 4, 1}), Unlit(kWhite));
    for (const int samples : {0, 4}) {
        renderer.quality.samples = samples;
        const Texture picture = renderer.Capture();
        // Neither nearly black nor nearly white: the softened pixels along the edges.
        const auto grey = std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p.r > 30 && p.r < 225; });
        // The bar's two long edges cross the 320 columns. The count must exceed one grey pixel a
        // column, which a hard edge would not give, and stay below five, which a blurred picture
        // would pass.
        EXPECT_GT(grey, 320) << samples;
        EXPECT_LT(grey, 320 * 5) << samples;
    }
}

TEST_F(PictureTest, AnOutlineShowsRoundItsMeshEvenWhenMirrored) {
    SceneObject& thing = Put(kZero);
    thing.Add<MeshRenderer>(Block(), Unlit(kRed));
    // Scaled to twice the red block, the outline's front would hide it if it were drawn like an
    // ordinary mesh. The mesh is green and the material blue, so the blue expected below also
    // shows that vertex colours do not tint an outline.
    thing.AddChild("Outline").transform.SetLocalScale(Vec3(2)).object.Add<MeshRenderer>(
        Block(Vec3(2), kGreen), Material::Make({.color = kBlue, .shader = Shader::Outline}));
    // A negative scale reverses the winding of the triangles, so the choice of which faces to
    // leave out must be reversed too.
    for (const float side : {1.0f, -1.0f}) {
        thing.transform.SetLocalScale({side, 1, 1});
        EXPECT_THAT(At(kZero), Shows(kRed));
        EXPECT_THAT(At({1.6f, 0, 0}), Shows(kBlue));
    }
}

TEST_F(PictureTest, FogThickensWithDistanceAndTakesTheSky) {
    Put({0, 0, 1}).Add<MeshRenderer>(Block(), Unlit(kRed));
    Environment& air = Environment::Current();
    air.fogColor = kBlue;
    air.fogDensity = 0.1f;
    EXPECT_THAT(At(kZero), Shows(kRed));
    air.fog = true;
    // The block's front is 10 m away; at a density of 0.1 that leaves exp(-1), about 37%, of the
    // red.
    EXPECT_THAT(At(kZero), Shows(Lerp(kBlue, kRed, std::exp(-1.0f))));
    EXPECT_THAT(At({5, 0, 0}), Shows(kBlue));
}

TEST_F(PictureTest, TheSunThrowsShadowsAwayFromItselfAlsoFromOutOfSight) {
    Light& sun = SetFloor();
    // Higher than the camera, which looks down from 10 m, so the block itself is out of view. Its
    // shadow falls 15 m towards +x, at x = 3.
    auto& caster = Put({-12, 15, 0}).Add<MeshRenderer>(Block());
    const Color shade = kWhite.Shaded(0.5f);
    EXPECT_THAT(At({3, 0, 0}), Shows(shade));
    const Vec3 lit = At({-3, 0, 0});
    EXPECT_GT(lit.r, 0.75f);

    caster.castShadows = false;
    EXPECT_THAT(At({3, 0, 0}), support::Near(lit, 0.02f));
    sun.intensity = 0;
    // Without the sun, ground that was lit drops to the same ambient half as the shadow.
    EXPECT_THAT(At({-3, 0, 0}), Shows(shade));
}

TEST_F(PictureTest, StillThingsKeepTheirShadowsUntilTheyOrTheSunMove) {
    Light& sun = SetFloor();
    auto block = Block();
    auto& caster = Put({-12, 15, 0}).Add<MeshRenderer>(block);
    // Declares that the block does not move, which lets its shadow be kept from one picture to the
    // next.
    caster.still = true;
    const auto triangles = [&] {
        renderer.Draw();
        return renderer.Stats().triangles;
    };
    const Color shade = kWhite.Shaded(0.5f);
    const int drawn = triangles();
    // The block is behind the camera, so its triangles count only in the shadow pass. The first
    // picture draws them there and the second reuses the result, which makes the difference
    // exactly one block.
    EXPECT_EQ(triangles(), drawn - static_cast<int>(block->TriangleCount()));
    EXPECT_THAT(At({3, 0, 0}), Shows(shade));

    // A promise broken costs only the time.
    caster.transform.SetPosition({-12, 15, 3});
    // Moving 3 m along z takes the shadow along, so the kept one has to be dropped although the
    // block was declared still.
    EXPECT_THAT(At({3, 0, 3}), Shows(shade));
    EXPECT_GT(At({3, 0, -1.5f}).r, 0.75f);

    // What sways in the wind is drawn every time.
    block->SetSway(0.1f);
    // Two pictures in a row cost the same, so nothing was saved in the second.
    EXPECT_EQ(triangles(), triangles());

    sun.transform.SetEulerAngles({45, -90, 0});
    // The sun now shines towards -x, which throws the shadow far off to the other side.
    EXPECT_GT(At({3, 0, 3}).r, 0.75f);
}

// A shadow map that moved by fractions of a texel would make shadow edges shimmer as the camera
// moves; whole texels keep the sampling of still things unchanged.
TEST(SunViewTest, FollowsTheCameraInWholeTexelsAboutAMetreAtATime) {
    constexpr int kMapSize = 1024;
    const Lighting lighting;
    std::vector<Vec3> places;
    float texel = 0;
    for (int centimetres = 0; centimetres < 1000; ++centimetres) {
        const View camera({centimetres / 100.0f, 2, 0}, kNoRotation, View::Perspective(60, 1.5f, 0.3f, 100));
        const View sun = lighting.SunView(camera, 30, kMapSize);
        // The first row of the matrix, as long as the clip units in one metre across the map. Clip
        // space is 2 wide, so 2 / length is the map's width in metres, and dividing by its size
        // gives one texel.
        texel = 2 / Length(Vec3(glm::transpose(sun.toClip)[0])) / kMapSize;
        if (places.empty() || places.back() != sun.position) places.push_back(sun.position);
    }
    // Along 10 m, in each of the sun's three axes.
    EXPECT_THAT(places.size(), testing::AllOf(testing::Ge(5U), testing::Le(25U)));
    for (size_t i = 1; i < places.size(); ++i) {
        // The shift is turned into the sun's own axes, since whole texels are whole there and not
        // along the world's.
        const Vec3 texels = Inverse(lighting.sunRotation) * (places[i] - places[i - 1]) / texel;
        EXPECT_THAT(texels, support::Near(glm::round(texels), 0.01f));
    }
}

TEST_F(PictureTest, WarmingUpLeavesNoTraceInTheNextPicture) {
    SetFloor();
    Put({-12, 15, 0}).Add<MeshRenderer>(Block());
    const Texture before = renderer.Capture();
    // Copied before warming up; the capture that follows must bring the counts back to these.
    const RenderStats held = renderer.Stats();
    renderer.WarmUp();
    EXPECT_TRUE(std::ranges::equal(renderer.Capture().Pixels(), before.Pixels()));
    EXPECT_EQ(renderer.Stats().meshes, held.meshes);
    EXPECT_EQ(renderer.Stats().textures, held.textures);
}

TEST_F(PictureTest, TheNearestLampsLightWhatIsInTheirRange) {
    Environment::Current().ambientIntensity = 0;
    // A sun of no intensity, with no ambient light either, leaves the lamps to light the blocks
    // alone.
    Put(kZero).Add<Light>().intensity = 0;
    for (const float x : {-4.0f, 4.0f}) Put({x, 0, 0}).Add<MeshRenderer>(Block(kOne));
    // Twenty lamps far behind the blocks come first, so the red one is lit only if lamps are
    // chosen by nearness and not by the order in which they were added.
    for (int i = 0; i < 20; ++i) Put({0, 0, 40 + i}).Add<Light>(LightType::Point);
    auto& lamp = Put({4, 0, -2}).Add<Light>(LightType::Point);
    lamp.color = kRed;
    lamp.range = 6;
    EXPECT_GT(At({4, 0, -0.5f}).r, 0.6f);
    EXPECT_EQ(At({4, 0, -0.5f}).g, 0);
    // This block is about 8 m from the red lamp, beyond its range of 6.
    EXPECT_THAT(At({-4, 0, -0.5f}), Shows(kBlack));
}

TEST_F(PictureTest, ADropShadowLiesStraightBelowAndOnlyOnGround) {
    SetFloor();
    SceneObject& jumper = Put({3, 4, 0});
    jumper.Add<DropShadow>();
    Frames(2);
    const Vec3 lit = At({-3, 0, 0});
    // Straight below, at x = 3; a shadow cast by the slanting sun would lie at x = 7.
    EXPECT_LT(At({3, 0, 0}).r, lit.r * 0.75f);
    // Now under the floor, with no ground beneath it. No frame is run after the move, so the
    // shadow's place has to be found again for the picture.
    jumper.transform.SetPosition({3, -3, 0});
    EXPECT_THAT(At({3, 0, 0}), support::Near(lit, 0.02f));
}

TEST_F(PictureTest, JointsCarryTheirVerticesEvenWhenTheModelItselfIsOutOfSight) {
    SceneObject& body = Put({100, 0, 0});
    SceneObject& hand = body.AddChild("Hand", {0, 3, 0});
    ModelBuilder model;
    model.Ball(kZero, 1, kWhite);
    model.On(1).Using(1).Box({2, 3, 0}, kOne, kWhite);
    auto& skin = body.Add<JointedRenderer>(model.Build());
    skin.materials = {Unlit(kRed), Unlit(kGreen)};
    // Binding takes the present pose as the rest pose: the box at (2, 3, 0) is then 2 m along x
    // from the hand at (0, 3, 0).
    skin.Bind({body.transform, hand.transform});

    // Turned by 90 degrees, the box's offset of (2, 0, 0) becomes (0, 2, 0), though the body stays
    // 100 m away.
    hand.transform.SetPose(kZero, Euler(0, 0, 90));
    EXPECT_THAT(At({0, 2, 0}), Shows(kGreen));
    // The body goes first because it carries the hand along; the hand is then placed in the world
    // and keeps its turn.
    body.transform.SetPosition(kZero);
    hand.transform.SetPosition({3, 0, 0});
    EXPECT_THAT(At({3, 2, 0}), Shows(kGreen));
    // The vertices of a destroyed joint vanish, while those of the body's own joint are still
    // drawn.
    hand.DestroyImmediate();
    EXPECT_THAT(At({3, 2, 0}), Shows(kBlack));
    EXPECT_THAT(At(kZero), Shows(kRed));
}

TEST_F(PictureTest, OnlyWhatIsInSightIsDrawnAndFromAfarItsCheaperMesh) {
    renderer.Draw();
    const int empty = renderer.Stats().triangles;
    // Behind the camera, so not one triangle may be added.
    auto& thing = Put({0, 0, -20}).Add<MeshRenderer>(Block(Vec3(2), kRed), Unlit(kWhite));
    thing.farMesh = Block(Vec3(2), kGreen);
    renderer.Draw();
    EXPECT_EQ(renderer.Stats().triangles, empty);

    thing.transform.SetPosition(kZero);
    EXPECT_THAT(At(kZero), Shows(kRed));
    // Now 20 m from the camera instead of 10, which is far enough for the green mesh to take over.
    thing.transform.SetPosition({0, 0, 10});
    EXPECT_THAT(At(kZero), Shows(kGreen));
    camera->cullingMask = LayerMask::All().Without(Layer::Default);
    EXPECT_THAT(At(kZero), Shows(kBlack));
}

TEST_F(PictureTest, MergingKeepsThePictureAndSavesDrawCalls) {
    // Without shadows a block costs one draw call, so the saving can be counted exactly.
    renderer.quality.shadowMapSize = 0;
    SceneObject& root = Put({-4, -2, 0}).transform.SetEulerAngles({0, 10, 15}).object;
    SceneObject& row = root.AddChild("Row", {1, 1, 1}, Euler(20, 0, 0));
    for (int i = 0; i < 8; ++i) {
        const auto material = Material::Make({.color = i % 2 == 0 ? kRed : kGreen});
        row.AddChild("Block", {i, 0, 0}).Add<MeshRenderer>(Block(Vec3(0.8f)), material);
    }
    // Three exceptions: a switched-off block must not appear through merging, a marked one must
    // stay movable, and a see-through one keeps a draw of its own.
    row.Child(2).SetActive(false);
    row.Child(3).Add<KeepUnmerged>();
    row.Child(4).Get<MeshRenderer>()->OwnMaterial()->color.a = 0.5f;
    const Texture before = renderer.Capture();
    const int calls = renderer.Stats().drawCalls;

    MergeStatic(root);
    const Texture after = renderer.Capture();
    // Of the seven blocks drawn, numbers 0, 1, 5, 6 and 7 become one draw although their colours
    // differ: five calls turn into one.
    EXPECT_EQ(renderer.Stats().drawCalls, calls - 4);
    EXPECT_EQ(row.Child(0).Get<MeshRenderer>()->mesh, nullptr);
    int changed = 0;
    for (size_t i = 0; i < after.Pixels().size(); ++i)
        changed += std::abs(after.Pixels()[i].g - before.Pixels()[i].g) > 4;
    // A few pixels along edges may differ by rounding, which merging cannot avoid as it transforms
    // the vertices beforehand.
    EXPECT_LT(changed, 20);
    row.Child(3).transform.SetPosition({0, 4, 0});
    EXPECT_GT(At({0, 4, 0}).g, 0.5f);
}

TEST_F(PictureTest, TexturesStandUprightScrollAndShowTheirChanges) {
    const auto flag = Flag();
    flag->repeat = true;
    Mesh quad;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        quad.AddVertex({Vec3(uv * 4.0f, 0), -kForward, kWhite, uv});
    quad.AddQuad(0, 1, 2, 3);
    const auto belt = Material::Make({.shader = Shader::Unlit, .mainTexture = flag});
    Put(kZero).Add<MeshRenderer>(std::make_shared<Mesh>(quad), belt);
    auto& sign = Put({-3, 0, 0})
                     .transform.SetEulerAngles({90, 0, 0})
                     .object.Add<SpriteRenderer>(
                         std::make_shared<Sprite>(Sprite{.texture = flag, .rect = {0, 0, 1, 16}, .pixelsPerUnit = 2}));
    // The sprite lies flat at first; facing the camera, its 16 pixels at 2 a unit stand 8 m high,
    // with green in the upper half.
    sign.billboard = true;

    EXPECT_THAT(At({2, 1, 0}), Shows(kRed));
    EXPECT_THAT(At({-3, 2, 0}), Shows(kGreen));
    // The point is a quarter of the way up; moved by -0.5 it reads -0.25, which repeating wraps to
    // 0.75, in the green half.
    belt->mainTextureOffset.y = -0.5f;
    EXPECT_THAT(At({2, 1, 0}), Shows(kGreen));
    // The texture has been drawn already, so the edit must reach the copy on the GPU.
    std::ranges::fill(flag->Edit(), Pixel::From(kBlue));
    EXPECT_THAT(At({2, 1, 0}), Shows(kBlue));
}

TEST_F(PictureTest, ParticlesAreSeen) {
    // One particle without speed, so it stays where it was emitted.
    Put({2, 0, 0}).Add<ParticleSystem>(ParticleSettings{.burst = 1, .speed = {0}, .size = {2}, .colors = {kGreen}});
    Frames(2);
    EXPECT_THAT(At({2, 0, 0}), Shows(kGreen));
}

TEST_F(PictureTest, TheOverlayIsLayeredInOrderAndClippedAndNeedsNoCamera) {
    Overlay::EventFill().Add(*app, [flag = Flag()](Overlay& overlay) {
        overlay.AddRect(flag, {0, 0, 100, 100}, {0, 0, 1, 1}, kWhite);
        // The clip rectangle covers x from 50 and y below 30, and reaches past the screen. Pixels
        // 49 and 50 across, and 29 and 30 up, stand on either side of its borders.
        overlay.AddRect(nullptr, {0, 0, 100, 100}, {}, kBlue.WithAlpha(0.5f), Rect{50, -10, 500, 40});
    });
    camera->SetEnabled(false);
    EXPECT_THAT(OnScreen({49, 20}), Shows(kRed));
    EXPECT_THAT(OnScreen({50, 29}), Shows({0.5f, 0, 0.5f}));
    EXPECT_THAT(OnScreen({50, 30}), Shows(kRed));
    EXPECT_THAT(OnScreen({70, 80}), Shows(kGreen));
}

TEST_F(PictureTest, AThumbnailIsDrawnOnceWhenFirstShownAndLeavesNoTrace) {
    int builds = 0;
    const Template model("Model", [&](SceneObject& root) {
        ++builds;
        // Draws a random number on purpose, to show that building the model leaves the game's own
        // sequence alone.
        Random::Value();
        root.Add<Camera>();
        root.AddChild("Back", {50, 0, 0}).Add<MeshRenderer>(Block({8, 8, 1}), Unlit(kRed));
        root.AddChild("Nose", {50, 0, 1}).Add<MeshRenderer>(Block(), Unlit(kGreen));
    });
    const auto thumbnail = MakeThumbnail(model, {.size = {100, 50}, .yaw = 0, .pitch = 0});
    renderer.Draw();
    // Making the thumbnail and drawing without it must not build the model.
    EXPECT_EQ(builds, 0);

    // A copy of the generator, to be compared with the shared one after the model is built.
    RandomGenerator gameplay = Random::Shared();
    const size_t objects = Scenes::ObjectCount();
    Overlay::EventFill().Add(
        *app, [&](Overlay& overlay) { overlay.AddRect(thumbnail->texture, thumbnail->rect, thumbnail->Uv(), kWhite); });
    EXPECT_THAT(OnScreen({50, 25}), Shows(kGreen));
    EXPECT_THAT(OnScreen({50, 45}), Shows(kRed));
    // The model leaves a margin at the top of the image, which has to be transparent.
    EXPECT_EQ(thumbnail->texture->At(50, 49).a, 0);
    // Still one after two pictures that showed the thumbnail.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_EQ(Random::Shared().Next(), gameplay.Next());
}

TEST_F(PictureTest, GpuCopiesGoWithTheirOwnersAndTheRendererOutlivesTheApp) {
    const auto kept = Block(Vec3(2), kRed);
    Put(kZero).Add<MeshRenderer>(kept);
    Put(kUp).Add<MeshRenderer>(Block(), Material::Make({.mainTexture = Flag()}));
    renderer.Draw();
    EXPECT_EQ(renderer.Stats().meshes, 2);
    EXPECT_EQ(renderer.Stats().textures, 1);

    // Ends the scene but not the renderer. The test still holds one mesh, while the other mesh and
    // the flag lose their last owners, so their GPU copies must go.
    Restart();
    SetStage();
    Put(kZero).Add<MeshRenderer>(kept, Unlit(kWhite));
    EXPECT_THAT(At(kZero), Shows(kRed));
    EXPECT_EQ(renderer.Stats().meshes, 1);
    EXPECT_EQ(renderer.Stats().textures, 0);
}

TEST_F(PictureTest, BadInputIsHarmlessOrClearlyRefused) {
    const auto broken = Block();
    // An index far beyond the block's vertices; the mesh is left out whole, as the black at the
    // origin shows.
    broken->AddTriangle(0, 1, 100'000);
    Put(kZero).Add<MeshRenderer>(broken);
    Put(kZero).Add<MeshRenderer>();
    EXPECT_THAT(At(kZero), Shows(kBlack));
    renderer.Draw();
    // Two pictures were drawn but one error is expected, and none for the renderer without a mesh.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("100000")));
    EXPECT_THROW(renderer.SavePng(settings.dataDir / "missing/shot.png"), std::runtime_error);

    Screen::Current().height = 0;
    renderer.Draw();
    EXPECT_THROW(renderer.Capture(), std::runtime_error);
    // The captured picture takes its size from the screen's values, here an odd height unlike the
    // window's.
    Screen::Current().height = 101;
    EXPECT_EQ(renderer.Capture().Size(), Vec2Int(320, 101));
}

}  // namespace
}  // namespace engine
