// Whether the player can see their own character and the way on.
#include <gmock/gmock.h>

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/Player/Player.h"
#include "drive/CameraProbe.h"
#include "drive/Driver.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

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
    EXPECT_EQ(probe.Look(), std::nullopt);

    CameraManager::FreeLook()->SetEnabled(false);
    Transform& eye = CameraManager::Main()->transform;
    const Transform& body = Player::Instance()->character->transform;
    eye.SetPose(body.PointToWorld({0, 0.9f, -0.7f}), body.Rotation());
    EXPECT_THAT(probe.Look(), testing::Optional(testing::HasSubstr("the player's body covers")));
    // Level with the player's feet, the near plane reaches below the floor: a frame of it goes unseen, two do not.
    eye.SetPose(body.PointToWorld({0, 0, -3}), body.Rotation());
    EXPECT_EQ(probe.Look(), std::nullopt);
    EXPECT_THAT(probe.Look(), testing::Optional(testing::HasSubstr("the near plane cuts into")));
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
    const auto opacity = [&] { return player.object.GetInChildren<MeshRenderer>()->opacity; };
    EXPECT_EQ(opacity(), 1);
    CameraManager::FreeLook()->orbits = {{{0.5f, 0.3f}, {0.3f, 0.5f}, {0, 0.4f}}};
    game.Wait(0.5);
    EXPECT_LT(opacity(), 0.5f);
    CameraManager::FreeLook()->orbits = {{{7, 3.5f}, {2.8f, 5.8f}, {-0.3f, 4}}};
    game.Wait(1);
    EXPECT_EQ(opacity(), 1);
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
