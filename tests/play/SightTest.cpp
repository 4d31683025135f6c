// Whether the player can see their own character and the way on.
#include <gmock/gmock.h>

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/Player/Player.h"
#include "content/characters/MakeWay.h"
#include "drive/CameraProbe.h"
#include "drive/Driver.h"
#include "drive/Hands.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/modelling/Surfaces.h"
#include "engine/render/BoundsBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Query.h"
#include "engine/ui/Widgets.h"

namespace {

using namespace Game;

TEST(Sight, TheCameraLooksDownTheCourseAfterARevival) {
    for (const char* scene : {"MiniGame_Zadera", "MiniGame_Deer", "MiniGame_Monkey"}) {
        drive::Driver game;
        game.Open(scene);
        game.Dismiss();
        const auto facing = [] { return Flat(CameraManager::Main()->transform.Forward()); };
        const Vec3 downTheCourse = facing();
        game.Drag({300, 0});
        ASSERT_GT(Angle(facing(), downTheCourse), 45) << scene;
        Player::Instance()->character->Kill();
        game.Dismiss();
        game.Wait(5);
        EXPECT_LT(Angle(facing(), downTheCourse), 1) << scene;
    }
}

TEST(Sight, TheCameraProbeSeesTheNearPlaneCutAndTheBodyFillingThePicture) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    drive::CameraProbe probe;
    EXPECT_EQ(probe.Look(game.Display()), std::nullopt);
    const Transform& body = Player::Instance()->character->transform;
    // As the rig frames it, the body's triangles cover some of the picture, and less than the box round them.
    const Camera& camera = *CameraManager::Main();
    const float drawn = drive::ShareDrawn(camera, body.object);
    EXPECT_GT(drawn, 0.005f);
    BoundsBuilder box;
    for (const auto& part : body.object.GetAllInChildren<MeshRenderer>()) box.Add(part->WorldBounds());
    EXPECT_LT(drawn, camera.ShareOfScreen(*box.Result()));

    CameraManager::FreeLook()->SetEnabled(false);
    Transform& eye = CameraManager::Main()->transform;
    // Faded as it is, the body fills the picture; a single frame of it goes unseen, two do not.
    const int fader = 0;
    for (const auto& part : body.object.GetAllInChildren<MeshRenderer>()) part->Fade(&fader, 0.3f);
    eye.SetPose(body.PointToWorld({0, 0.9f, -0.7f}), body.Rotation());
    EXPECT_EQ(probe.Look(game.Display()), std::nullopt);
    EXPECT_THAT(probe.Look(game.Display()), testing::Optional(testing::HasSubstr("the player's body covers")));
    // Looking away, none of it.
    eye.SetPose(body.PointToWorld({0, 0.9f, -0.7f}), body.Rotation() * Euler(0, 180, 0));
    EXPECT_EQ(drive::ShareDrawn(camera, body.object), 0);
    for (const auto& part : body.object.GetAllInChildren<MeshRenderer>()) part->Fade(&fader, 1);
    // Level with the player's feet, the near plane reaches below the floor: a frame of it goes unseen, two do not.
    eye.SetPose(body.PointToWorld({0, 0, -3}), body.Rotation());
    EXPECT_EQ(probe.Look(game.Display()), std::nullopt);
    EXPECT_THAT(probe.Look(game.Display()), testing::Optional(testing::HasSubstr("the near plane cuts into")));
}

// The picture probe, with the rig set aside: the camera behind the player, then turned away, then behind a wall.
TEST(Sight, ThePictureShowsHowMuchOfThePlayerCanBeSeen) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    CameraManager::FreeLook()->SetEnabled(false);
    const Transform& body = Player::Instance()->character->transform;
    Transform& eye = CameraManager::Main()->transform;
    SceneObject& wall = SceneObject::Create("wall");
    wall.Add<MeshRenderer>(std::make_shared<Mesh>(surfaces::SharpBox({3, 3, 0.1f})));
    const Vec3 behind = body.PointToWorld({0, 1.5f, -5});
    const struct {
        const char* name;
        Quat turn;
        bool walled;
        float leastCovered, mostCovered, leastSeen, mostSeen;
    } cases[] = {
        {"looking at the player", kNoRotation, false, 0.005f, 0.3f, 0.95f, 1},
        {"looking away", Euler(0, 180, 0), false, 0, 0, 0, 0},
        {"behind a wall", kNoRotation, true, 0.005f, 0.3f, 0, 0},
    };
    for (const auto& row : cases) {
        eye.SetPose(behind, body.Rotation() * row.turn);
        wall.transform.SetPose(row.walled ? body.PointToWorld({0, 1, -2.5f}) : Vec3(0, -1000, 0), body.Rotation());
        game.Frame();
        const drive::Sighting sighting = drive::Sight(game.Display(), body.object);
        EXPECT_GE(sighting.covers, row.leastCovered) << row.name;
        EXPECT_LE(sighting.covers, row.mostCovered) << row.name;
        EXPECT_GE(sighting.seen, row.leastSeen) << row.name;
        EXPECT_LE(sighting.seen, row.mostSeen) << row.name;
    }
}

// With the rig at work, a player left undrawn is out of the picture: a fault once that has lasted half a second, but
// not while they are dying.
TEST(Sight, ThePlayerOutOfThePictureForHalfASecondIsAFaultUnlessDying) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    const Character& player = *Player::Instance()->character;
    const int fader = 0;
    const auto vanish = [&](float share) {
        for (const auto& part : player.object.GetAllInChildren<MeshRenderer>()) part->Fade(&fader, share);
    };
    vanish(0);
    game.Wait(0.45);
    EXPECT_THAT(game.CameraFaults(), testing::IsEmpty());
    game.Wait(0.2);
    EXPECT_THAT(game.CameraFaults(),
                testing::ElementsAre(testing::HasSubstr("the player has been faded out of the picture")));
    ASSERT_TRUE(game.LastSighting());
    EXPECT_EQ(game.LastSighting()->covers, 0);
    vanish(1);
    game.Wait(0.2);
    EXPECT_GT(game.LastSighting()->seen, 0.5f);

    const size_t before = game.CameraFaults().size();
    Player::Instance()->character->Kill();
    vanish(0);
    game.Wait(1);
    EXPECT_EQ(game.CameraFaults().size(), before);
    vanish(1);
}

// Behind a full-screen advert, which holds the game, the world is not seen: the camera may move there as it will,
// and the frame after is not judged against the one before. A view turned as far from one frame to the next in plain
// sight is a snap.
TEST(Sight, WhatTheCameraDoesBehindAnAdvertIsNotJudged) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    game.Wait(2);
    OrbitRig& rig = *CameraManager::FreeLook();
    const auto turnInOneFrame = [&] {
        rig.heading += 120;
        rig.Snap();
        game.Wait(1.0 / 60);
    };
    const int before = game.CameraSteadiness().snaps;
    SceneObject& advert = SceneObject::Create("Advert");
    Time::Hold(advert);
    turnInOneFrame();
    game.Wait(0.2);
    Time::Release(advert);
    game.Wait(0.5);
    EXPECT_EQ(game.CameraSteadiness().snaps, before);
    turnInOneFrame();
    EXPECT_EQ(game.CameraSteadiness().snaps, before + 1);
    advert.Destroy();
}

// A finger put down on the look area turns the view at the player's hand, though a popup's dimmer comes up over the
// screen later in that frame, as when the player falls: the turn is no snap of the camera's own.
TEST(Sight, AViewTurnedByAFingerPutDownAsAPopupComesUpIsThePlayers) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    game.Wait(2);
    const std::optional<ui::Pressable> look = ui::FindPressable(drive::kLookArea);
    ASSERT_TRUE(look);
    const Ref<Canvas> canvas = look->object->GetInParent<Canvas>();
    ASSERT_TRUE(canvas);
    Ref<SceneObject> dimmer;
    Event<>& tasks = App::Current().On(Phase::Tasks);
    const Subscription popupComesUp = tasks.Add(App::Current(), [&] {
        const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
        if (!dimmer && std::ranges::any_of(Input::Touches(), began)) dimmer = ui::AddDimmer(canvas->object).object;
    });
    float mostInAFrame = 0;
    Vec3 facing = CameraManager::Main()->transform.Forward();
    game.afterFrame = [&] {
        const Vec3 now = CameraManager::Main()->transform.Forward();
        mostInAFrame = std::max(mostInAFrame, Angle(std::exchange(facing, now), now));
    };
    const int snaps = game.CameraSteadiness().snaps;
    constexpr int kFinger = 7;
    Vec2 at = look->point;
    const auto finger = [&](PointerInput::Kind kind, Vec2 by = {}) {
        Input::Post(PointerInput{kind, kFinger, at += by});
        game.Frame();
    };
    finger(PointerInput::Kind::Down);
    finger(PointerInput::Kind::Move, {0, 100});
    finger(PointerInput::Kind::Move, {0, 100});
    finger(PointerInput::Kind::Up);
    tasks.Remove(popupComesUp);
    game.afterFrame = {};
    ASSERT_TRUE(dimmer);
    EXPECT_EQ(ui::HitTest(look->point), dimmer);
    EXPECT_GT(mostInAFrame, 10);
    EXPECT_EQ(game.CameraSteadiness().snaps, snaps);
}

TEST(Sight, AFaultThatLastsUntilPlayEndsIsCountedAndLogged) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    CameraManager::FreeLook()->SetEnabled(false);
    // Level with the player's feet, as above, in every frame of the play.
    const auto belowTheFloor = [] {
        const Transform& body = Player::Instance()->character->transform;
        CameraManager::Main()->transform.SetPose(body.PointToWorld({0, 0, -3}), body.Rotation());
        return false;
    };
    EXPECT_EQ(game.Autoplay(1, belowTheFloor).cameraFaults, 1);
    ASSERT_THAT(game.CameraFaults(), testing::ElementsAre(testing::HasSubstr("the near plane cuts into")));
    EXPECT_THAT(game.log.Lines(Log::Level::Warning), testing::Contains("camera: " + game.CameraFaults().front()));
}

TEST(Sight, ThePlayerFadesWhenTheCameraIsPushedCloseAndOnlyThen) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    const Character& player = *Player::Instance()->character;
    const auto opacity = [&] { return player.object.GetInChildren<MeshRenderer>()->Opacity(); };
    EXPECT_EQ(opacity(), 1);
    CameraManager::FreeLook()->orbits = {{{0.5f, 0.3f}, {0.3f, 0.5f}, {0, 0.4f}}};
    game.Wait(0.5);
    EXPECT_LT(opacity(), 0.5f);
    CameraManager::FreeLook()->orbits = {{{7, 3.5f}, {2.8f, 5.8f}, {-0.3f, 4}}};
    game.Wait(1);
    EXPECT_EQ(opacity(), 1);
}

// The start arch makes way for the camera, and the near plane leaves it undrawn on the way through, while something
// else fades the body: each asks for its own fade, so that nobody puts back what another asked for.
TEST(Sight, TheCameraPassesThroughTheStartArchWhileTheBodyIsFaded) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    Ref<MeshRenderer> arch;
    for (const Ref<content::MakeWay>& way : Scenes::FindAll<content::MakeWay>()) {
        if (way->object.name == "Arch" && !arch) arch = way->object.GetInChildren<MeshRenderer>();
    }
    ASSERT_TRUE(arch);
    const std::vector<Ref<MeshRenderer>> body =
        Player::Instance()->character->object.GetAllInChildren<MeshRenderer>(Inactive::Include);
    const int fader = 0;
    for (const Ref<MeshRenderer>& part : body) part->Fade(&fader, 0.5f);
    // So high that the camera goes through the top of the arch when the player jumps under it.
    CameraManager::FreeLook()->orbits = {{{3.2f, 0.8f}, {3.2f, 0.8f}, {3.2f, 0.8f}}};
    int bodyShown = 0, archFaded = 0, archUndrawn = 0, archBackTooSoon = 0;
    float archBefore = 1;
    game.afterFrame = [&] {
        bodyShown += std::ranges::any_of(body, [](const auto& part) { return part->Opacity() > 0.5f; });
        const float opacity = arch->Opacity();
        archFaded += opacity > 0 && opacity < 1;
        archUndrawn += opacity <= 0;
        // Out of the near plane, it is still in the way, and still faded.
        archBackTooSoon += archBefore <= 0 && opacity >= 1;
        archBefore = opacity;
    };
    game.Wait(0.5);
    game.Stick({0, 1});
    game.Wait(1);
    game.Stick({0, 0.2f});
    game.Click("objAction");
    game.Click("objAction");
    game.Wait(1.5);
    game.Stick({0, 0});
    game.afterFrame = {};
    EXPECT_EQ(bodyShown, 0) << "the rig's own fade of the body put back what another had asked for";
    EXPECT_GT(archFaded, 10);
    EXPECT_GT(archUndrawn, 0) << "it has been left undrawn right before the lens";
    EXPECT_EQ(archBackTooSoon, 0);
    for (const std::string& fault : game.CameraFaults()) EXPECT_THAT(fault, testing::Not(testing::HasSubstr("Arch")));

    for (const Ref<MeshRenderer>& part : body) part->Fade(&fader, 1);
    game.Stick({0, 1});
    game.Wait(2);
    game.Stick({0, 0});
    EXPECT_EQ(arch->Opacity(), 1) << "it comes back once out of the way";
    EXPECT_EQ(body.front()->Opacity(), 1);
}

TEST(Sight, ABotIsSeeThroughOnlyWhileItHidesThePlayer) {
    drive::Driver game;
    game.Open("MiniGame_Zadera");
    game.Dismiss();
    const Ref<Character> bot = Scenes::FindFirst<AI>()->character;
    bot->LockControl(true);
    const Vec3 player = Player::Instance()->character->transform.Position();
    const std::pair<Vec3, bool> places[] = {
        {kZero, true}, {{0, 0, 1.5f}, false}, {{0, 0, -1.5f}, true}, {{1.5f, 0, 0}, false}, {{1, 2, -4}, true}};
    for (const auto& [offset, seeThrough] : places) {
        bot->motor->SetPosition(player + offset);
        game.Wait(0.3);
        DrawList list(View(player + Vec3(0, 1, -12), kNoRotation, View::Perspective(60, 1, 0.1f, 100)));
        for (const auto& part : bot->object.GetAllInChildren<MeshRenderer>()) part->Submit(list);
        EXPECT_EQ(list.opaque.empty(), seeThrough) << offset.x << " " << offset.z;
        EXPECT_EQ(list.transparent.empty(), !seeThrough) << offset.x << " " << offset.z;
    }
}

}  // namespace
