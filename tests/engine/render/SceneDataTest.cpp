/*
 * Checks the data that rendering works from, such as normals, projections, materials, fades and
 * particles, without comparing pixels. Most tests use a fixture that is also the test application,
 * so they create components, advance the game by frames or seconds and read the state back.
 * Particle tests choose lengths of time that end between the events they count, so births and
 * deaths do not fall on the moment of checking.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using support::Near;

// Both bases have a member named Run, which would make a plain call ambiguous; the using
// declaration picks the application's.
class SceneDataTest : public testing::Test, public support::TestApp {
protected:
    using TestApp::Run;
};

TEST(MeshTest, AppendingKeepsNormalsTrueAndFrontsInFront) {
    Mesh slope;
    for (const Vec3 corner : {kRight, kUp, kUp + kForward}) slope.AddVertex({corner});
    slope.AddTriangle(0, 1, 2);
    slope.RecalculateNormals();

    // The plane x + y = 1 becomes x / scale + y = 1.
    for (const float scale : {2.0f, -2.0f}) {
        Mesh mesh = slope;
        // The mesh is appended to itself, so it is read while its own vertex list grows.
        mesh.Append(mesh, {.matrix = Compose(kZero, kNoRotation, {scale, 1, 1}), .subMesh = 1});
        // A normal takes the inverse scale: (0.5, 1, 0) for 2, where scaling it like a position
        // would give (2, 1, 0).
        const Vec3 expected = Normalized(Vec3(1 / scale, 1, 0));
        EXPECT_THAT(mesh.vertices[3].normal, Near(expected));
        // Recomputed from the winding, the normal agrees only if a mirrored triangle, as with -2,
        // had its corners reversed.
        EXPECT_THAT(mesh.RecalculateNormals().vertices[3].normal, Near(expected));
        EXPECT_THAT(mesh.subMeshes[1], testing::UnorderedElementsAre(3, 4, 5));
    }
}

TEST_F(SceneDataTest, ScreenPointsAndRaysAgreeWithTheLens) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.transform.SetPose({1, 2, 3}, Euler(0, 90, 0));
    camera.fieldOfView = 90;
    // 10 m ahead, 720 pixels show 20 m; the camera's right is -z.
    const Vec3 point{11, 7, -7};
    // The point is 10 m ahead, 10 right and 5 up. At 36 pixels a metre from the centre (640, 360)
    // that is (1000, 540).
    EXPECT_THAT(camera.WorldToScreenPoint(point), Near({1000, 540, 10}, 0.01f));
    EXPECT_THAT(camera.ScreenPointToRay({1000, 540}).direction, Near(Vec3(2, 1, -2) / 3.0f));
    EXPECT_LT(camera.WorldToScreenPoint({-5, 2, 3}).z, 0);

    camera.orthographic = true;
    camera.orthographicSize = 20;
    // Half the height is now 20 m, so a metre takes 18 pixels: 640 + 180 and 360 + 90.
    EXPECT_THAT(camera.WorldToScreenPoint(point), Near({820, 450, 10}, 0.01f));
    // The ray starts on the near plane, so the distance to the point is shorter by nearClip.
    EXPECT_THAT(camera.ScreenPointToRay({820, 450}).At(10 - camera.nearClip), Near(point));
}

TEST_F(SceneDataTest, CameraAndAtmosphereEndWithTheirScene) {
    Scenes::Register("Cave", [] {
        SceneObject::Create("Camera").Add<Camera>();
        SceneObject::Create("Air").Add<Environment>().fogDensity = 0.5f;
    });
    Scenes::Register("Bare", [] {});
    Scenes::Load("Cave");
    Frames();
    EXPECT_EQ(Environment::Current().fogDensity, 0.5f);
    EXPECT_TRUE(Camera::Main());

    Scenes::Load("Bare");
    Frames();
    // With no Environment left, the defaults of Atmosphere apply again.
    EXPECT_EQ(Environment::Current().fogDensity, Atmosphere{}.fogDensity);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(SceneDataTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const auto shared = Material::Make({.color = palette::kMint});
    auto& renderer = SceneObject::Create("Belt").Add<MeshRenderer>(nullptr, shared);
    renderer.OwnMaterial()->SetColor("_Color", kBlack);
    EXPECT_EQ(renderer.OwnMaterial()->color, kBlack);
    // The copy has taken the shared one's place in this renderer, so asking again makes no second
    // copy.
    EXPECT_EQ(renderer.OwnMaterial(), renderer.SharedMaterial());
    EXPECT_EQ(shared->color, palette::kMint);

    renderer.SetMaterial(shared);
    // Setting a material drops the earlier copy, so the next request has to copy again.
    EXPECT_NE(renderer.OwnMaterial(), shared);
    EXPECT_THROW(shared->SetColor("_Colour", kBlack), std::invalid_argument);
}

TEST_F(SceneDataTest, FadesComposeTheLeastWinsAndAWithdrawalRestoresTheRest) {
    Mesh quad;
    for (const Vec3 corner : {kZero, kRight, kRight + kUp, kUp}) quad.AddVertex({corner});
    quad.AddTriangle(0, 1, 2);
    quad.AddTriangle(0, 2, 3);
    auto& renderer = SceneObject::Create("Arch").Add<MeshRenderer>(std::make_shared<Mesh>(quad));
    // Only the addresses count: each stands for one party that fades the renderer, so their equal
    // values do not matter.
    const int own = 0, body = 0, nearPlane = 0;
    renderer.Fade(&own, 0.8f);
    const auto drawn = [&] {
        DrawList list(View({0.5f, 0.5f, -3}, kNoRotation, View::Perspective(60, 1, 0.1f, 100)));
        renderer.Submit(list);
        // A faded mesh may move from one list to the other, so both are counted.
        return list.opaque.size() + list.transparent.size();
    };
    renderer.Fade(&body, 0.3f);
    renderer.Fade(&nearPlane, 0.5f);
    EXPECT_EQ(renderer.Opacity(), 0.3f);
    // An opacity of 1 withdraws this party's fade, leaving the lesser of 0.8 and 0.5.
    renderer.Fade(&body, 1);
    EXPECT_EQ(renderer.Opacity(), 0.5f);
    renderer.Fade(&nearPlane, 0);
    EXPECT_EQ(renderer.Opacity(), 0);
    EXPECT_EQ(drawn(), 0) << "left undrawn";
    renderer.Fade(&nearPlane, 1);
    EXPECT_EQ(renderer.Opacity(), 0.8f) << "what it was, not 1";
    EXPECT_EQ(drawn(), 1);
}

TEST_F(SceneDataTest, ParticlesComeAtTheirRateAtAnyFrameRate) {
    for (const int rate : {15, 60, 144}) {
        fps = rate;
        auto& sparks = SceneObject::Create("Sparks").Add<ParticleSystem>(
            ParticleSettings{.burst = 5, .rate = 21, .duration = 0.5f, .lifetime = {2}});
        Run(1);
        // 5 at once and 21 * 0.5 = 10.5, so 10 more. At 15 frames a second the half second ends
        // within the eighth frame; emitting to that frame's end would give 11.2 and one particle
        // too many.
        EXPECT_EQ(sparks.ParticleCount(), 15U) << rate;
        Run(2);
        EXPECT_FALSE(sparks.IsPlaying());
    }
}

TEST_F(SceneDataTest, ALoopBurstsAgainUpToItsLimitUntilStopped) {
    auto& fountain = SceneObject::Create("Fountain")
                         .Add<ParticleSystem>(ParticleSettings{
                             .burst = 10, .duration = 1, .loop = true, .lifetime = {5}, .maxParticles = 25});
    Run(1.5);
    EXPECT_EQ(fountain.ParticleCount(), 20U);
    // The third burst, at 2 s, would make 30; the limit cuts it to 25. None has died yet, as they
    // live for 5 s.
    Run(1);
    EXPECT_EQ(fountain.ParticleCount(), 25U);
    fountain.Stop();
    // The last were born at 2 s and are gone by 7 s, before this run ends at 7.5.
    Run(5);
    EXPECT_FALSE(fountain.IsPlaying());
}

TEST_F(SceneDataTest, AnEffectPlaysWhereItIsPutAndGoesWhenItsLastLayerEnds) {
    RandomGenerator gameplay = Random::Shared();
    const Ref<SceneObject> effect = SceneObject::Create("Boom");
    auto& flash = effect->Add<ParticleSystem>(ParticleSettings{
        .burst = 1, .lifetime = {0.5f}, .speed = {4}, .spread = {0}, .playOnEnable = false, .destroyWhenDone = true});
    effect->AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = {1}, .playOnEnable = false});
    // An effect that has not been played must not count as done and destroy itself.
    Run(2);

    flash.Play();
    // Moved after Play but before a frame runs, so the particles must start from the new place.
    effect->transform.SetPose({10, 0, 0}, Euler(90, 0, 0));
    Frames(16);
    // The particle flies along the effect's own up axis, which the turn points to +z; a quarter
    // second at 4 m/s makes 1 m.
    EXPECT_THAT(flash.WorldBounds().center, Near({10, 0, 1}));
    Run(0.6);
    // The flash is over after 0.5 s, but the smoke, started along with it, lives for 1 s and keeps
    // the effect.
    EXPECT_TRUE(effect);
    Run(0.3);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::Shared().Next(), gameplay.Next());
}

}  // namespace
}  // namespace engine
